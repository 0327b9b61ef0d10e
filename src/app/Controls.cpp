#include "Controls.h"

#include "Colour.h"
#include "Pictures.h"
#include "Units.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace forms {

PictureBox::PictureBox(const QString &picture, QWidget *parent)
    : QFrame(parent), picture_(picture)
{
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

namespace {
// The faces the windows were designed with, and the free faces installed with the program
// that stand in for them. Qt is asked for the installed face alone: for a family it cannot
// find it runs fontconfig's slow search for fallbacks (a substitution does not spare that,
// as Qt tries the named family first), and so it does at once for a font given more than
// one family.
QString installedFace(const QString &face)
{
    struct StandIn
    {
        QLatin1String design, installed;
    };
    static constexpr StandIn standIns[] = {
        {QLatin1String("Comic Sans MS"), QLatin1String("Comic Neue")},
        {QLatin1String("Times New Roman"), QLatin1String("Liberation Serif")},
        {QLatin1String("MS Sans Serif"), QLatin1String("Liberation Sans")},
    };
    for (const StandIn &standIn : standIns) {
        if (face == standIn.design)
            return standIn.installed;
    }
    return face;
}
} // namespace

QFont qtFont(const Font &font)
{
    QFont qt(installedFace(font.face));
    qt.setPixelSize(pixelSize(font.points));
    qt.setBold(font.bold);
    qt.setItalic(font.italic);
    qt.setUnderline(font.underline);
    return qt;
}

namespace {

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
    case ControlKind::Image:
        break; // drawn by the window
    case ControlKind::TextBox:
        return createTextBox(control, parent);
    case ControlKind::PictureBox:
        return new PictureBox(control.picture, parent);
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
        size = pictureSize(control.picture) + QSize(2, 2) * PictureBox::BorderWidth;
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

void LightControl::draw(QPainter &painter) const
{
    painter.save();
    painter.setClipRect(place);
    if (control.kind == ControlKind::Image) {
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

} // namespace forms
