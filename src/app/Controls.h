#pragma once

#include "Layout.h"

#include <QFrame>
#include <QPixmap>
#include <QWidget>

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

// A picture without border, at its own size or stretched to the box, decoded when it is
// first drawn. It takes no focus and no click.
class ImageBox : public QWidget
{
    Q_OBJECT

public:
    ImageBox(const QString &picture, bool stretch, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString picture_;
    bool stretch_;
};

// Makes the widget for one control of a layout, placed and styled as the layout says.
QWidget *createControl(const Control &control, QWidget *parent);

// The layout's font as a Qt font, its size in pixels.
QFont qtFont(const Font &font);

} // namespace forms
