#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <array>

namespace picgen {

// The numbers on a six-sided die for the faces of Solid::cube() (front, back, top, bottom,
// right, left), from the three that meet at the front top right corner; opposite faces make 7.
std::array<int, 6> dieNumbers(int front, int top, int right);

// Each picture at `scale` times its size in pixels, 1 or 2 (see canvas() in Effects.h).

// The board.
QImage dodecahedronPicture(int scale);                  // player A's die at rest
QImage dieLineDrawing(int which, int scale);            // player B's dice at rest, 1 or 2
QImage twelveSidedFace(int value, int scale);
QImage sixSidedFace(int value, int scale);
QImage banner(const QString &words, bool tall, int scale);
QImage helpButtonPicture(int scale);
QImage unluckyPicture(int scale);                       // also on the statistics window

// The title window.
QImage titleBackground(int scale);
QList<QImage> jogarFrames(int scale);                   // the tumbling die, on a transparent ground

// The help window.
QImage dicePhotograph(int scale);
QImage backArrow(int scale);                            // also on the statistics window

} // namespace picgen
