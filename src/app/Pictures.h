#pragma once

#include <QPixmap>
#include <QString>

namespace forms {

// A picture built into the program, by its file name ("face-a-7.bmp"); of an animation, its
// first frame. A picture that is missing or cannot be read ends the program with a message that
// names it: no window may come up with an empty control in its place.
QPixmap picture(const QString &name);

} // namespace forms
