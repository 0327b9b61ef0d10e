#include "Form.h"

#include "Colour.h"
#include "FormAccessible.h"
#include "Pictures.h"
#include "RuntimeError.h"
#include "Units.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace forms {

namespace {
[[noreturn]] void unknown()
{
    throw RuntimeError(RuntimeError::Kind::UnknownName);
}
} // namespace

Form::Form(FormLayout layout, QWidget *parent)
    : QWidget(parent, Qt::Window), layout_(std::move(layout)), backColour_(colour(layout_.backColor))
{
    describeFormsToScreenReaders();
    setObjectName(layout_.name);
    setWindowTitle(layout_.caption);
    setFont(qtFont(layout_.font));
    resize(pixels(layout_.width), pixels(layout_.height));

    for (const Control &control : layout_.controls) {
        // A missing picture stops the program now, not when it is first shown.
        if (!control.picture.isEmpty())
            requirePicture(control.picture);
        if (isLight(control.kind))
            lights_.emplace_back(control, font());
    }
    // Picture boxes lie in front of labels and images, as the widgets they stand for would.
    std::stable_partition(lights_.begin(), lights_.end(),
                          [](const LightControl &light) { return light.control.kind != ControlKind::PictureBox; });
}

Form::~Form()
{
    // A reader must not reach the light controls while the window is being taken down.
    forgetLights(*this);
}

void Form::makeControls()
{
    if (made_)
        return;
    made_ = true;

    for (const Control &control : layout_.controls) {
        if (isLight(control.kind))
            continue;
        QWidget *widget = createControl(control, this);
        controls_.insert(control.name, widget);
        if (!control.labelledBy.isEmpty()) {
            QStringList captions;
            for (const QString &label : control.labelledBy)
                captions << caption(label);
            widget->setAccessibleName(captions.join(u", "));
        }
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // A hidden button cannot be clicked: not by a screen reader's press action either,
            // which Qt carries out even on a button that is not shown.
            connect(button, &QAbstractButton::clicked, this, [this, button, name = control.name] {
                if (button->isVisible())
                    emit buttonClicked(name);
            });
            button->installEventFilter(this);
        }
    }

    // Light controls take no focus.
    QWidget *previous = nullptr;
    for (const QString &name : layout_.tabOrder) {
        if (findLight(name))
            continue;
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
    const LightControl *found = findLight(name);
    if (!found) {
        QWidget *widget = control(name);
        if (!visible)
            passFocusFrom(widget);
        widget->setVisible(visible);
        return;
    }
    LightControl &drawn = lights_[std::size_t(found - lights_.data())];
    if (drawn.visible == visible)
        return;
    drawn.visible = visible;
    update(drawn.place);
    announceLight(*this, int(found - lights_.data()));
}

void Form::passFocusFrom(QWidget *widget)
{
    if (!widget->hasFocus() && focusWidget() != widget)
        return;
    // Left to Qt, the focus would go on along the tab order, to whatever comes next.
    for (QWidget *other : std::as_const(controls_)) {
        if (other != widget && other->geometry() == widget->geometry() && other->isVisibleTo(this)
            && qobject_cast<QAbstractButton *>(other)) {
            other->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void Form::focusFirstButton()
{
    for (const QString &name : layout_.tabOrder) {
        QWidget *widget = controls_.value(name);
        if (qobject_cast<QAbstractButton *>(widget) && widget->isVisibleTo(this) && widget->isEnabled()) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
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
    if (visible) {
        makeControls();
        if (!std::exchange(shownBefore_, true))
            focusFirstButton();
    }
    QWidget::setVisible(visible);
    // The focused control always shows its focus mark, not only once Tab has been pressed.
    // Set once the window is made, which clears it.
    if (visible)
        setAttribute(Qt::WA_KeyboardFocusChange);
}

void Form::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (backColour_.isValid())
        painter.fillRect(rect(), backColour_);
    for (const LightControl &light : lights_) {
        if (light.visible && event->region().intersects(light.place))
            light.draw(painter, palette());
    }
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // Enter presses a focused button as Space does; a held key presses it once.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & ~Qt::KeypadModifier)) {
            if (!key->isAutoRepeat())
                static_cast<QAbstractButton *>(watched)->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form::changeEvent(QEvent *event)
{
    // A picture box's border takes its shades from the window's colours.
    if (event->type() == QEvent::PaletteChange) {
        for (const LightControl &light : lights_)
            light.forgetDrawing();
    }
    QWidget::changeEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    event->accept(); // hides the window; without WA_DeleteOnClose it is kept
    emit closedByFrame(this);
}

} // namespace forms
