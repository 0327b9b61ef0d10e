#include "Form.h"

#include "Colour.h"
#include "Controls.h"
#include "RuntimeError.h"
#include "Units.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPainter>

namespace forms {

namespace {
// Labels and images are drawn on the window itself, so they lie behind every other control.
bool drawnOnTheWindow(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Image;
}
} // namespace

Form::Form(FormLayout layout, QWidget *parent)
    : QWidget(parent, Qt::Window), layout_(std::move(layout)), backColour_(colour(layout_.backColor))
{
    setObjectName(layout_.name);
    setWindowTitle(layout_.caption);
    setFont(qtFont(layout_.font));
    resize(pixels(layout_.width), pixels(layout_.height));
}

void Form::makeControls()
{
    if (made_)
        return;
    made_ = true;

    for (bool windowLayer : {true, false}) {
        for (const Control &control : layout_.controls) {
            if (drawnOnTheWindow(control.kind) != windowLayer)
                continue;
            QWidget *widget = createControl(control, this);
            controls_.insert(control.name, widget);
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                connect(button, &QAbstractButton::clicked, this, [this, name = control.name] { emit buttonClicked(name); });
        }
    }

    QWidget *previous = nullptr;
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
        throw RuntimeError(RuntimeError::Kind::UnknownName);
    return widget;
}

QAbstractButton *Form::button(const QString &name)
{
    auto *button = qobject_cast<QAbstractButton *>(control(name));
    if (!button)
        throw RuntimeError(RuntimeError::Kind::UnknownName);
    return button;
}

void Form::setControlVisible(const QString &name, bool visible)
{
    control(name)->setVisible(visible);
}

void Form::setText(const QString &name, const QString &text)
{
    auto *box = qobject_cast<QLineEdit *>(control(name));
    if (!box)
        throw RuntimeError(RuntimeError::Kind::UnknownName);
    box->setText(text);
    box->setCursorPosition(0);
}

void Form::setVisible(bool visible)
{
    if (visible)
        makeControls();
    QWidget::setVisible(visible);
}

void Form::paintEvent(QPaintEvent *)
{
    if (backColour_.isValid())
        QPainter(this).fillRect(rect(), backColour_);
}

void Form::closeEvent(QCloseEvent *event)
{
    event->accept(); // hides the window; without WA_DeleteOnClose it is kept
    emit closedByFrame(this);
}

} // namespace forms
