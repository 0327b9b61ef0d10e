#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <array>

namespace picgen {

// The numbers on a six-sided die for the faces of Solid::cube() (front, back, top, bottom,
// right, left), from the three that meet at the front top right corner; opposite faces make 7.
std::array<int, 6> dieNumbers(int front, int top, int right);

// The board.
QImage dodecahedronPicture();                    // player A's die at rest
QImage dieLineDrawing(int which);                // player B's dice at rest, 1 or 2
QImage twelveSidedFace(int value);
QImage sixSidedFace(int value);
QImage banner(const QString &words, bool tall);
QImage helpButtonPicture();
QImage unluckyPicture();                         // also on the statistics window

// The title window.
QImage titleBackground();
QList<QImage> jogarFrames();                     // the tumbling die, on a transparent ground

// The help window.
QImage dicePhotograph();
QImage backArrow();                              // also on the statistics window

} // namespace picgen
