/*
 * Draws the die icon afresh at each requested size, scaling the layout's coordinates and the
 * shadow's blur by the same factor; the shadow goes down first so that the die covers it.
 */
#include "Icons.h"

#include "DieLooks.h"
#include "Effects.h"
#include "Pictures.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace picgen {

QImage gameIcon(int size)
{
    // Laid out on a 256-pixel grid and drawn at the size asked for.
    const double k = size / 256.0;
    auto scaled = [k](double x, double y, double w, double h) { return QRectF(x * k, y * k, w * k, h * k); };

    QImage picture = layer(size, size, 1);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shadow;
    shadow.addEllipse(scaled(40, 212, 190, 30));
    // The blur shrinks with the icon, from 10 at 256 pixels to 1 at 16.
    paintSoftShadow(p, shadow, QColor(30, 40, 55, 140), std::max(1, int(std::lround(10 * k))));
    paintWhiteDie(p, Camera::fitting(Turn::about({1, 0, 0}, 24) * Turn::about({0, 1, 0}, -30), Solid::cube(),
                                     scaled(14, 8, 228, 228), 9),
                  dieNumbers(5, 1, 3));
    return picture;
}

} // namespace picgen
