#include "Controls.h"

#include "Colour.h"
#include "Pictures.h"
#include "Units.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace forms {

PictureBox::PictureBox(const QString &picture, QWidget *parent)
    : QFrame(parent), picture_(picture)
{
    pictureSize(picture_); // a picture that cannot be read stops the program now, not when shown
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderWidth);
    setFocusPolicy(Qt::TabFocus);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.drawPixmap(contentsRect().topLeft(), forms::picture(picture_));
}

ImageBox::ImageBox(const QString &picture, bool stretch, QWidget *parent)
    : QWidget(parent), picture_(picture), stretch_(stretch)
{
    pictureSize(picture_);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), forms::picture(picture_));
    } else {
        painter.drawPixmap(0, 0, forms::picture(picture_));
    }
}

QFont qtFont(const Font &font)
{
    QFont qt(font.face);
    qt.setPixelSize(pixelSize(font.points));
    qt.setBold(font.bold);
    qt.setItalic(font.italic);
    qt.setUnderline(font.underline);
    return qt;
}

namespace {

void setColour(QWidget *widget, QPalette::ColorRole role, const QString &code)
{
    if (code.isEmpty())
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, colour(code));
    widget->setPalette(palette);
}

QWidget *createLabel(const Control &control, QWidget *parent)
{
    auto *label = new QLabel(control.caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | (control.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    label->setFocusPolicy(Qt::NoFocus);
    setColour(label, QPalette::WindowText, control.foreColor);
    if (!control.transparent) {
        setColour(label, QPalette::Window, control.backColor);
        label->setAutoFillBackground(true);
    }
    return label;
}

QWidget *createTextBox(const Control &control, QWidget *parent)
{
    auto *box = new QLineEdit(control.caption, parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

QWidget *createButton(const Control &control, QWidget *parent)
{
    if (!control.graphical) {
        auto *button = new QPushButton(control.caption, parent);
        button->setAutoDefault(false);
        return button;
    }
    // A graphical button shows its picture centred, and its caption under it if it has one.
    auto *button = new QToolButton(parent);
    const QPixmap picture = forms::picture(control.picture);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    button->setText(control.caption);
    button->setToolButtonStyle(control.caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QWidget *createWidget(const Control &control, QWidget *parent)
{
    switch (control.kind) {
    case ControlKind::Label:
        return createLabel(control, parent);
    case ControlKind::TextBox:
        return createTextBox(control, parent);
    case ControlKind::PictureBox:
        return new PictureBox(control.picture, parent);
    case ControlKind::Image:
        return new ImageBox(control.picture, control.stretch, parent);
    case ControlKind::CommandButton:
        return createButton(control, parent);
    }
    return nullptr;
}

} // namespace

QWidget *createControl(const Control &control, QWidget *parent)
{
    QWidget *widget = createWidget(control, parent);
    widget->setObjectName(control.name);
    if (control.font)
        widget->setFont(qtFont(*control.font));
    if (!control.accessibleName.isEmpty())
        widget->setAccessibleName(control.accessibleName);

    QSize size(pixels(control.width), pixels(control.height));
    if (control.autoSize && control.kind == ControlKind::PictureBox)
        size = pictureSize(control.picture) + QSize(2, 2) * PictureBox::BorderWidth;
    widget->setGeometry(QRect(QPoint(pixels(control.left), pixels(control.top)), size));
    widget->setVisible(control.visible);
    return widget;
}

} // namespace forms
