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

Form::Form(const FormLayout &layout, QWidget *parent)
    : QWidget(parent, Qt::Window), backColour_(colour(layout.backColor))
{
    setObjectName(layout.name);
    setWindowTitle(layout.caption);
    setFont(qtFont(layout.font));
    resize(pixels(layout.width), pixels(layout.height));

    for (bool windowLayer : {true, false}) {
        for (const Control &control : layout.controls) {
            if (drawnOnTheWindow(control.kind) == windowLayer)
                controls_.insert(control.name, createControl(control, this));
        }
    }

    QWidget *previous = nullptr;
    for (const QString &name : layout.tabOrder) {
        QWidget *next = control(name);
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

QWidget *Form::control(const QString &name) const
{
    QWidget *widget = controls_.value(name);
    if (!widget)
        throw RuntimeError(RuntimeError::Kind::UnknownName);
    return widget;
}

QAbstractButton *Form::button(const QString &name) const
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
