#include "Controls.h"

#include "Colour.h"
#include "Pictures.h"
#include "Units.h"

#include <QPainter>
#include <qdrawutil.h>
#include <QPushButton>
#include <QToolButton>

namespace forms {

TextBox::TextBox(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    const bool selected = hasSelectedText();
    const int cursor = cursorPosition();
    QLineEdit::focusInEvent(event); // selects all when reached by Tab
    if (!selected)
        setCursorPosition(cursor); // which drops that selection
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
    case ControlKind::Image:
    case ControlKind::PictureBox:
        break; // drawn by the window
    case ControlKind::TextBox:
        return new TextBox(control.caption, parent);
    case ControlKind::CommandButton:
        return createButton(control, parent);
    }
    return nullptr;
}

} // namespace

QRect placeOf(const Control &control)
{
    QSize size(pixels(control.width), pixels(control.height));
    if (control.autoSize && control.kind == ControlKind::PictureBox)
        size = pictureSize(control.picture) + QSize(2, 2) * PictureBoxBorder;
    return {QPoint(pixels(control.left), pixels(control.top)), size};
}

QWidget *createControl(const Control &control, QWidget *parent)
{
    QWidget *widget = createWidget(control, parent);
    widget->setObjectName(control.name);
    if (control.font)
        widget->setFont(qtFont(*control.font));
    if (!control.accessibleName.isEmpty())
        widget->setAccessibleName(control.accessibleName);
    widget->setGeometry(placeOf(control));
    widget->setVisible(control.visible);
    return widget;
}

LightControl::LightControl(const Control &control, const QFont &windowFont)
    : control(control), place(placeOf(control)), font(control.font ? qtFont(*control.font) : windowFont),
      foreColour(colour(control.foreColor)), backColour(colour(control.backColor)), visible(control.visible)
{
}

void LightControl::draw(QPainter &painter, const QPalette &palette) const
{
    painter.save();
    painter.setClipRect(place);
    if (control.kind == ControlKind::PictureBox) {
        qDrawShadePanel(&painter, place, palette, true, PictureBoxBorder);
        const QRect inside = place.marginsRemoved(QMargins(PictureBoxBorder, PictureBoxBorder, PictureBoxBorder,
                                                           PictureBoxBorder));
        painter.setClipRect(inside);
        painter.drawPixmap(inside.topLeft(), picture(control.picture));
    } else if (control.kind == ControlKind::Image) {
        const QPixmap image = picture(control.picture);
        if (control.stretch) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(place, image);
        } else {
            painter.drawPixmap(place.topLeft(), image);
        }
    } else {
        if (!control.transparent)
            painter.fillRect(place, backColour);
        const Qt::Alignment across = control.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
        painter.setFont(font);
        painter.setPen(foreColour);
        painter.drawText(place, int(Qt::AlignTop | across | Qt::TextWordWrap), control.caption);
    }
    painter.restore();
}

QString LightControl::accessibleName() const
{
    return control.kind == ControlKind::Label ? control.caption : control.accessibleName;
}

} // namespace forms
