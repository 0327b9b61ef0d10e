#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace forms {

// The pictures built into the program, by file name ("face-a-7.bmp"). A picture that is
// missing or cannot be read ends the program with a message that names it: no window may
// come up with an empty control in its place.

// The picture, decoded on first use and kept; of an animation, its first frame.
QPixmap picture(const QString &name);

// Its size, read from the file's header without decoding it: a window can be laid out,
// and its pictures checked, before any of them is drawn.
QSize pictureSize(const QString &name);

// Stops the program, naming the picture, if the program has no picture of that name. Cheap
// enough to check every picture of a window when the window is made.
void requirePicture(const QString &name);

} // namespace forms
