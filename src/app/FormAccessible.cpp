#include "FormAccessible.h"

#include "Form.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <utility>

#include <vector>

namespace forms {

namespace {

// One light control of a window, by its place among the window's light controls.
class LightAccessible final : public QAccessibleInterface
{
public:
    LightAccessible(Form *form, int index) : form_(form), index_(index) {}

    bool isValid() const override { return form_; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return form_ ? form_->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(form_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return form_ && t == QAccessible::Name ? light().accessibleName() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!form_)
            return {};
        const QRect place = light().place;
        return {form_->mapToGlobal(place.topLeft()), place.size()};
    }

    QAccessible::Role role() const override
    {
        return form_ && light().control.kind == ControlKind::Label ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const bool shown = form_ && light().visible && form_->isVisible();
        state.invisible = !shown;
        state.offscreen = !shown;
        return state;
    }

    Form *form() const { return form_; }
    int index() const { return index_; }

private:
    const LightControl &light() const { return form_->lightControls()[std::size_t(index_)]; }

    QPointer<Form> form_;
    int index_;
};

// The window: Qt's own description of it and its widgets, followed by its light controls.
class FormAccessible final : public QAccessibleWidget
{
public:
    explicit FormAccessible(Form *form) : QAccessibleWidget(form, QAccessible::Window)
    {
        // Registered, so that a reader can be told when one is shown or hidden; the
        // registry owns them until the window's own description goes.
        for (int n = 0; n < int(form->lightControls().size()); ++n)
            lights_.push_back(QAccessible::registerAccessibleInterface(new LightAccessible(form, n)));
    }

    ~FormAccessible() override { forget(); }

    void forget()
    {
        for (QAccessible::Id id : std::exchange(lights_, {}))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + int(lights_.size()); }

    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        return light(index - widgets);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (std::size_t n = 0; n < lights_.size(); ++n) {
            if (QAccessible::accessibleInterface(lights_[n]) == child)
                return QAccessibleWidget::childCount() + int(n);
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    // What lies in front at a point: any widget before the light controls, which are drawn
    // behind the widgets, back to front; hidden ones are not there.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        const auto at = [&](int n) {
            QAccessibleInterface *each = child(n);
            return each && !each->state().invisible && each->rect().contains(x, y) ? each : nullptr;
        };
        for (int n = widgets - 1; n >= 0; --n) {
            if (QAccessibleInterface *found = at(n))
                return found;
        }
        for (int n = childCount() - 1; n >= widgets; --n) {
            if (QAccessibleInterface *found = at(n))
                return found;
        }
        return nullptr;
    }

    QAccessibleInterface *light(int index) const
    {
        if (index < 0 || index >= int(lights_.size()))
            return nullptr;
        return QAccessible::accessibleInterface(lights_[std::size_t(index)]);
    }

private:
    std::vector<QAccessible::Id> lights_;
};

QAccessibleInterface *describe(const QString &className, QObject *object)
{
    if (className == QLatin1String(Form::staticMetaObject.className()))
        return new FormAccessible(static_cast<Form *>(object));
    return nullptr;
}

// The window's description, where Qt made it ours; only a reader that is listening asks
// for one, so none is made for nobody.
FormAccessible *describedAs(Form &form)
{
    if (!QAccessible::isActive())
        return nullptr;
    return dynamic_cast<FormAccessible *>(QAccessible::queryAccessibleInterface(&form));
}

} // namespace

void describeFormsToScreenReaders()
{
    static const bool installed = (QAccessible::installFactory(describe), true);
    Q_UNUSED(installed);
}

void announceLight(Form &form, int light)
{
    FormAccessible *window = describedAs(form);
    QAccessibleInterface *shownOrHidden = window ? window->light(light) : nullptr;
    if (!shownOrHidden)
        return;
    QAccessibleEvent event(shownOrHidden, form.lightControls()[std::size_t(light)].visible ? QAccessible::ObjectShow
                                                                                          : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}

void forgetLights(Form &form)
{
    if (FormAccessible *window = describedAs(form))
        window->forget();
}

} // namespace forms
