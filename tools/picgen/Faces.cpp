// The face pictures that a throw shows: twelve for player A's die, six for player B's.
#include "Effects.h"
#include "Pictures.h"
#include "Pips.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace picgen {

namespace {
constexpr int FaceWidth = 89, FaceHeight = 80;
}

std::array<int, 6> dieNumbers(int front, int top, int right)
{
    return {front, 7 - front, top, 7 - top, right, 7 - right};
}

QImage twelveSidedFace(int value, int scale)
{
    QImage picture = canvas(FaceWidth, FaceHeight, scale, Qt::black, QImage::Format_RGB888);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // A regular pentagon, point up, as large as the picture's height allows with a small margin;
    // its bounding box is centred, so its centre lies a little below the picture's middle.
    const double radius = 41.5;
    const double height = radius * (1 + std::cos(std::numbers::pi / 5));
    const QPointF centre(FaceWidth / 2.0, (FaceHeight - height) / 2.0 + radius);
    QPolygonF pentagon;
    for (int k = 0; k < 5; ++k) {
        const double a = -std::numbers::pi / 2 + k * 2 * std::numbers::pi / 5;
        pentagon << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawPolygon(pentagon);

    const QFont font = requiredFont(QStringLiteral("Liberation Sans"), 30, true);
    const QPainterPath figure = textFilling(QString::number(value), font,
                                            QRectF(centre.x() - 20, centre.y() - 11, 40, 22));
    p.setBrush(Qt::white);
    p.drawPath(figure);
    return picture;
}

QImage sixSidedFace(int value, int scale)
{
    QImage picture = canvas(FaceWidth, FaceHeight, scale, Qt::white, QImage::Format_RGB888);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The board's box shows the top left 85 x 77 pixels of the picture; the pips are centred there,
    // where the players see them.
    const QPointF middle(85 / 2.0, 77 / 2.0);
    for (const QPointF &place : pipPlaces(value))
        p.drawEllipse(middle + place * 46, 8.0, 8.0);
    return picture;
}

} // namespace picgen
