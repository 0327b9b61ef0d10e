/*
 * Builds a window from its layout in two stages. The constructor checks the pictures and prepares
 * the labels and images; makeControls adds the widgets later, when the window is shown or when
 * control() is called, directly or through button, setText and the like. Lookups go by name, and a
 * name that is absent or of the wrong kind ends in a RuntimeError. Clicks and closing leave the
 * window as signals, so it holds no rules of the program itself.
 */
#include "Form.h"

#include "Colour.h"
#include "Pictures.h"
#include "RuntimeError.h"
#include "Units.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace forms {

namespace {
[[noreturn]] void unknown()
{
    throw RuntimeError(RuntimeError::Kind::UnknownName);
}
} // namespace

// layout_ has to stay declared before backColour_: members are initialised in that order, and the
// colour is read from layout_ after the parameter has been moved away.
Form::Form(FormLayout layout, QWidget *parent)
    : QWidget(parent, Qt::Window), layout_(std::move(layout)), backColour_(colour(layout_.backColor))
{
    setObjectName(layout_.name);
    setWindowTitle(layout_.caption);
    // Must come before the loop below, which hands font() to the light controls as their fallback.
    setFont(qtFont(layout_.font));
    resize(pixels(layout_.width), pixels(layout_.height));

    for (const Control &control : layout_.controls) {
        // A missing picture stops the program now, not when it is first shown.
        if (!control.picture.isEmpty())
            requirePicture(control.picture);
        if (isLight(control.kind))
            lights_.emplace_back(control, font());
    }
}

void Form::makeControls()
{
    if (made_)
        return;
    // Set before the work is done because the tab order below calls control(), which calls this
    // method again; otherwise it would recurse without end.
    made_ = true;

    for (const Control &control : layout_.controls) {
        if (isLight(control.kind))
            continue;
        QWidget *widget = createControl(control, this);
        controls_.insert(control.name, widget);
        // The handler holds its own copy of the name, since the loop's reference is gone by the
        // time of a click.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            connect(button, &QAbstractButton::clicked, this, [this, name = control.name] { emit buttonClicked(name); });
    }

    QWidget *previous = nullptr;
    // Links neighbours in pairs: A, B, C becomes A to B, then B to C. A label or image in this
    // list raises the error, as it has no widget.
    for (const QString &name : layout_.tabOrder) {
        QWidget *next = control(name);
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

QWidget *Form::control(const QString &name)
{
    makeControls();
    QWidget *widget = controls_.value(name);
    if (!widget)
        unknown();
    return widget;
}

QAbstractButton *Form::button(const QString &name)
{
    auto *button = qobject_cast<QAbstractButton *>(control(name));
    if (!button)
        unknown();
    return button;
}

const LightControl *Form::findLight(const QString &name) const
{
    const auto found = std::find_if(lights_.begin(), lights_.end(),
                                    [&](const LightControl &light) { return light.control.name == name; });
    return found == lights_.end() ? nullptr : &*found;
}

const LightControl &Form::light(const QString &name) const
{
    if (const LightControl *found = findLight(name))
        return *found;
    unknown();
}

void Form::setControlVisible(const QString &name, bool visible)
{
    // Light controls are tried first, so changing one does not force the widgets into being.
    const LightControl *found = findLight(name);
    if (!found) {
        control(name)->setVisible(visible);
        return;
    }
    // findLight gives a pointer to const, so its distance from the start of the vector serves as
    // the index of the element to change.
    LightControl &drawn = lights_[std::size_t(found - lights_.data())];
    if (drawn.visible != visible) {
        drawn.visible = visible;
        // Repaints only this control's rectangle, and only when its visibility really changed.
        update(drawn.place);
    }
}

void Form::setText(const QString &name, const QString &text)
{
    auto *box = qobject_cast<QLineEdit *>(control(name));
    if (!box)
        unknown();
    // Writing the text a box already shows would only cost Qt a new layout and an
    // accessibility update, and drop the player's selection.
    if (box->text() == text)
        return;
    box->setText(text);
    box->setCursorPosition(0); // a text longer than its box shows its start
}

QRect Form::place(const QString &name) const
{
    // Before the widgets are made the place is worked out from the layout, which lets this method
    // stay const and create nothing. createControl uses the same placeOf, so the answer does not
    // change when they are made.
    if (const QWidget *widget = controls_.value(name))
        return widget->geometry();
    const auto found = std::find_if(layout_.controls.begin(), layout_.controls.end(),
                                    [&](const Control &c) { return c.name == name; });
    if (found == layout_.controls.end())
        unknown();
    return placeOf(*found);
}

bool Form::shows(const QString &name)
{
    if (const LightControl *drawn = findLight(name))
        return drawn->visible;
    // Asking about a control that is not light makes the widgets if they do not exist yet.
    return control(name)->isVisibleTo(this);
}

QString Form::caption(const QString &name) const
{
    return light(name).control.caption;
}

QFont Form::controlFont(const QString &name) const
{
    return light(name).font;
}

void Form::setVisible(bool visible)
{
    // show() also comes through here. The widgets are made before the base class shows the window,
    // so they appear together with it; hiding makes nothing.
    if (visible)
        makeControls();
    QWidget::setVisible(visible);
}

void Form::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (backColour_.isValid())
        painter.fillRect(rect(), backColour_);
    // The order of the vector is the stacking order, so later controls paint over earlier ones.
    // Those outside the area to repaint are skipped.
    for (const LightControl &light : lights_) {
        if (light.visible && event->rect().intersects(light.place))
            light.draw(painter);
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    event->accept(); // hides the window; without WA_DeleteOnClose it is kept
    emit closedByFrame(this);
}

} // namespace forms
