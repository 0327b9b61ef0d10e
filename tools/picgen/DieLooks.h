#pragma once

#include "Solid.h"

#include <QPainter>

#include <array>

namespace picgen {

// The light of every picture comes from the upper left, in front.
inline const Vec3 SceneLight{-0.5, 0.65, 0.7};

// The ways a six-sided die is drawn in the game's pictures. `numbers` holds the value of each
// face of Solid::cube(), as dieNumbers() gives it.

// A white die with black pips and softly rounded edges, shaded in greys.
void paintWhiteDie(QPainter &p, const Camera &camera, const std::array<int, 6> &numbers);

// A dark glass die: its body goes to `body`, its white edges and pips to `glow`, a layer that the
// caller blurs and lays over the body so that they shine.
void paintGlassDie(QPainter &body, QPainter &glow, const Camera &camera, const std::array<int, 6> &numbers);

// A red translucent die with white pips, whose far faces show through the near ones.
void paintRedDie(QPainter &p, const Camera &camera, const std::array<int, 6> &numbers);

// A polygon with its corners rounded off by up to `radius` pixels.
QPainterPath roundedPolygon(const QPolygonF &polygon, double radius);

} // namespace picgen
