#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace forms {

// The pictures built into the program, by file name ("face-a-7.bmp"). A picture that is
// missing or cannot be read ends the program with a message that names it: no window may
// come up with an empty control in its place.
//
// Each picture is also built in at twice its size ("face-a-7@2x.bmp"). Drawn on what
// enlarges windows by 1.5 or more (its device pixel ratio), picture() gives that one, with a
// device pixel ratio of 2: drawn at a point it covers the same place as the picture of its
// own size, its deviceIndependentSize() is pictureSize(), and it is as sharp as the text
// beside it. Each window asks with the ratio of the screen it is on.

// The picture for a device of that pixel ratio, decoded on first use and kept for the rest
// of the run; of an animation, its first frame.
QPixmap picture(const QString &name, qreal ratio = 1);

// Its size on the window, read from the file's header without decoding it: a window can be
// laid out, and its pictures checked, before any of them is drawn.
QSize pictureSize(const QString &name);

// Stops the program, naming the picture, if the program has no picture of that name. Cheap
// enough to check every picture of a window when the window is made.
void requirePicture(const QString &name);

} // namespace forms
