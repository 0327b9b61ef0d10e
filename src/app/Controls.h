#pragma once

#include "Layout.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class QPainter;
class QPalette;

namespace forms {

// A read-only text box. Reaching it by the keyboard does not select its text, as a line
// edit otherwise would: a selection is the player's own.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(const QString &text, QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
};

// A picture box's sunken border, in pixels on each side.
constexpr int PictureBoxBorder = 2;

// Makes the widget for one control of a layout that is not a light one, placed and styled
// as the layout says.
QWidget *createControl(const Control &control, QWidget *parent);

// Where the control stands on its window, in pixels.
QRect placeOf(const Control &control);

// A label, an image or a picture box: no widget of its own, but drawn by its window behind
// the other controls. Showing or hiding one is a repaint of its place, with none of the work
// Qt does for a child widget (on X that includes asking the server where the pointer is).
// Its place, font and colours are worked out once, not at every paint.
struct LightControl
{
    LightControl(const Control &control, const QFont &windowFont);

    // A label's text on its box (or on the window, where the label is transparent) from
    // the top, broken at blanks and cut off at the box's foot; an image's picture at its
    // own size, or stretched to the box; a picture box's picture at its own size inside a
    // sunken border, cut off where the inside is smaller.
    void draw(QPainter &painter, const QPalette &palette) const;

    // What a screen reader says for it: a label's caption, a picture's description.
    QString accessibleName() const;

    // Drops what was drawn and kept, for the window's colours have changed.
    void forgetDrawing() const { drawn_ = {}; }

    Control control;
    QRect place;
    QFont font;
    QColor foreColour;
    QColor backColour;
    bool visible;

private:
    void drawOn(QPainter &painter, const QPalette &palette) const;

    // A label never changes and a picture box only shows or hides, so each is drawn once, at
    // the screen's pixel ratio, and then copied: laying out text and drawing a sunken border
    // cost more than the copy. Images, and labels that let their window show through, are
    // drawn each time.
    bool keepsDrawing_;
    mutable QPixmap drawn_;
};

inline bool isLight(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::PictureBox;
}

// The layout's font as a Qt font of the face installed for it, its size in pixels.
QFont qtFont(const Font &font);

} // namespace forms
