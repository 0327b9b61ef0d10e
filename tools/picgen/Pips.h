#pragma once

#include <QPointF>
#include <QList>

namespace picgen {

// Where the pips of a die's face lie, in face coordinates from -1 to 1 (y downwards): one in
// the centre; two and three on a diagonal; four in the corners; five with one in the centre;
// six in two columns of three. `spread` is how far the outer pips stand from the centre.
QList<QPointF> pipPlaces(int value, double spread = 0.5);

} // namespace picgen
