#pragma once

#include "Layout.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class QPainter;

namespace forms {

// A picture in a sunken 2-pixel border, drawn at its own size from the inside's top-left
// corner and cut off where the inside is smaller. The picture is decoded when it is first
// drawn, so hidden pictures (most of the dice faces) cost nothing until they are shown.
class PictureBox : public QFrame
{
    Q_OBJECT

public:
    explicit PictureBox(const QString &picture, QWidget *parent = nullptr);

    static constexpr int BorderWidth = 2;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString picture_;
};

// Makes the widget for one control of a layout that is not a light one (a label or an
// image), placed and styled as the layout says.
QWidget *createControl(const Control &control, QWidget *parent);

// Where the control stands on its window, in pixels.
QRect placeOf(const Control &control);

// A label or an image: no widget of its own, but drawn by its window behind the other
// controls. Its place, font and colours are worked out once, not at every paint.
struct LightControl
{
    LightControl(const Control &control, const QFont &windowFont);

    // A label's text on its box (or on the window, where the label is transparent) from
    // the top, broken at blanks and cut off at the box's foot; an image's picture at its
    // own size, or stretched to the box.
    void draw(QPainter &painter) const;

    Control control;
    QRect place;
    QFont font;
    QColor foreColour;
    QColor backColour;
    bool visible;
};

inline bool isLight(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Image;
}

// The layout's font as a Qt font of the face installed for it, its size in pixels.
QFont qtFont(const Font &font);

} // namespace forms
