/*
 * Gives the pips' offsets from the face's centre for the values 1 to 6, built from four corners
 * and the centre. Any other value gives an empty list, so a caller's loop draws nothing.
 */
#include "Pips.h"

namespace picgen {

QList<QPointF> pipPlaces(int value, double s)
{
    const QPointF centre(0, 0), topLeft(-s, -s), topRight(s, -s), bottomLeft(-s, s), bottomRight(s, s);
    switch (value) {
    case 1:
        return {centre};
    case 2:
        return {topRight, bottomLeft};
    case 3:
        return {topRight, centre, bottomLeft};
    case 4:
        return {topLeft, topRight, bottomLeft, bottomRight};
    case 5:
        return {topLeft, topRight, centre, bottomLeft, bottomRight};
    case 6:
        return {topLeft, topRight, QPointF(-s, 0), QPointF(s, 0), bottomLeft, bottomRight};
    default:
        return {};
    }
}

} // namespace picgen
