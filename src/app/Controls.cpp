#include "Controls.h"

#include "Colour.h"
#include "Pictures.h"
#include "Units.h"

#include <QPainter>
#include <qdrawutil.h>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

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

// A graphical button: its picture at its own size, centred on the face and cut off where the
// face is smaller, never scaled; a caption goes under the picture, the two centred together.
class PictureButton final : public QPushButton
{
public:
    PictureButton(const QString &picture, const QString &caption, QWidget *parent)
        : QPushButton(caption, parent), picture_(picture)
    {
        setAutoDefault(false);
    }

    // The face lies inside the button's raised border.
    static constexpr int BorderWidth = 2;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_PushButtonBevel, option);

        const QRect face = rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
        const QPixmap image = forms::picture(picture_, devicePixelRatioF());
        painter.setRenderHint(QPainter::SmoothPixmapTransform); // where the screen's ratio is not the picture's
        const QSize size = image.deviceIndependentSize().toSize(); // of a sharper picture too
        const int captionHeight = text().isEmpty() ? 0 : fontMetrics().height();
        const int top = (height() - size.height() - captionHeight) / 2;
        painter.setClipRect(face);
        painter.drawPixmap((width() - size.width()) / 2, top, image);
        if (captionHeight > 0) {
            painter.drawItemText(QRect(0, top + size.height(), width(), captionHeight), Qt::AlignHCenter | Qt::AlignTop,
                                 palette(), isEnabled(), text(), QPalette::ButtonText);
        }
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = face;
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    QString picture_;
};

QWidget *createButton(const Control &control, QWidget *parent)
{
    if (control.graphical)
        return new PictureButton(control.picture, control.caption, parent);
    auto *button = new QPushButton(control.caption, parent);
    button->setAutoDefault(false);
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
    // A control without a font of its own inherits the window's through its parent.
    if (control.font)
        widget->setFont(qtFont(*control.font));
    if (!control.accessibleName.isEmpty())
        widget->setAccessibleName(control.accessibleName);
    widget->setGeometry(placeOf(control));
    // Called even for a visible control, since a child added to a window already on screen stays
    // hidden until it is shown.
    widget->setVisible(control.visible);
    return widget;
}

LightControl::LightControl(const Control &control, const QFont &windowFont)
    : control(control), place(placeOf(control)), font(control.font ? qtFont(*control.font) : windowFont),
      foreColour(colour(control.foreColor)), backColour(colour(control.backColor)), visible(control.visible),
      keepsDrawing_(control.kind == ControlKind::PictureBox
                    || (control.kind == ControlKind::Label && !control.transparent))
{
}

void LightControl::draw(QPainter &painter, const QPalette &palette) const
{
    if (!keepsDrawing_) {
        drawOn(painter, palette);
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (drawn_.isNull() || drawn_.devicePixelRatio() != ratio) {
        drawn_ = QPixmap(place.size() * ratio);
        drawn_.setDevicePixelRatio(ratio);
        drawn_.fill(Qt::transparent);
        QPainter on(&drawn_);
        on.translate(-place.topLeft());
        drawOn(on, palette);
    }
    painter.drawPixmap(place.topLeft(), drawn_);
}

void LightControl::drawOn(QPainter &painter, const QPalette &palette) const
{
    painter.save();
    painter.setClipRect(place);
    const qreal ratio = painter.device()->devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // where the screen's ratio is not the picture's
    if (control.kind == ControlKind::PictureBox) {
        qDrawShadePanel(&painter, place, palette, true, PictureBoxBorder);
        const QRect inside = place.marginsRemoved(QMargins(PictureBoxBorder, PictureBoxBorder, PictureBoxBorder,
                                                           PictureBoxBorder));
        painter.setClipRect(inside);
        painter.drawPixmap(inside.topLeft(), picture(control.picture, ratio));
    } else if (control.kind == ControlKind::Image) {
        const QPixmap image = picture(control.picture, ratio);
        if (control.stretch) {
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
