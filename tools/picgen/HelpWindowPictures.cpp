// The help window's photograph of two red dice, and the "voltar" arrow of the back buttons.
#include "DieLooks.h"
#include "Effects.h"
#include "Pictures.h"
#include "Solid.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace picgen {

namespace {

// The shadow a red glass die casts on the felt, away from the light at the upper left: dark
// red, softer the farther it falls, with a brighter red spot where the glass gathers the light.
void paintRedShadow(QPainter &p, const Camera &camera, QPointF fall, double blur)
{
    const QPolygonF hull = camera.silhouette(Solid::cube());
    const QRectF box = hull.boundingRect();
    QPainterPath shadow;
    shadow.addPolygon(hull.translated(fall));
    shadow.addPolygon(hull.translated(fall * 0.5));
    shadow.setFillRule(Qt::WindingFill);
    paintSoftShadow(p, shadow, QColor(40, 0, 0, 190), int(blur));
    QPainterPath spot;
    spot.addEllipse(QRectF(box.center() + fall * 1.1 - QPointF(box.width() * 0.16, box.height() * 0.1),
                           QSizeF(box.width() * 0.32, box.height() * 0.2)));
    paintSoftShadow(p, spot, QColor(240, 50, 35, 120), int(blur * 0.6));
}

} // namespace

QImage dicePhotograph(int scale)
{
    const int width = 300, height = 225;
    QImage picture = litGround(width, height, scale, {130, 95}, 260, QColor(62, 150, 70), QColor(22, 82, 34)); // felt
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    const Camera far(Turn::about({1, 0, 0}, 30) * Turn::about({0, 1, 0}, 28) * Turn::about({0, 0, 1}, 8),
                     {212, 62}, 27, 8);
    const Camera near(Turn::about({1, 0, 0}, 26) * Turn::about({0, 1, 0}, -34), {90, 140}, 46, 7);

    // The far die a little out of focus, as a camera close to the near one sees it.
    QImage back = layer(width, height, scale);
    {
        QPainter b(&back);
        b.setRenderHint(QPainter::Antialiasing);
        paintRedShadow(b, far, {15, 3}, 7);
        paintRedDie(b, far, dieNumbers(3, 5, 1));
    }
    p.drawImage(0, 0, blurred(back, 3));
    paintRedShadow(p, near, {26, 3}, 10);
    paintRedDie(p, near, dieNumbers(2, 6, 4));
    p.end();

    addGrain(picture, 4, 11);
    return picture;
}

QImage backArrow(int scale)
{
    QImage picture = canvas(45, 48, scale, Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // The shaft comes in at the lower left, bends back round on the right and runs left along
    // the top to the head.
    QPainterPath shaft;
    shaft.moveTo(8, 27);
    shaft.lineTo(26, 27);
    shaft.arcTo(QRectF(18, 9, 18, 18), -90, 180);
    shaft.lineTo(14, 9);
    QPainterPathStroker stroker;
    stroker.setWidth(6);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath arrow = stroker.createStroke(shaft);
    QPainterPath head;
    head.addPolygon(QPolygonF({QPointF(3, 9), QPointF(15, 1.5), QPointF(15, 16.5)}));
    head.closeSubpath();
    arrow = arrow.united(head);
    p.setPen(QPen(QColor(40, 90, 40), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(150, 185, 130));
    p.drawPath(arrow);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 85, 30));
    p.drawPath(textFilling(QStringLiteral("voltar"), requiredFont(QStringLiteral("Liberation Sans"), 12, true),
                           QRectF(3, 34, 39, 11)));
    return picture;
}

} // namespace picgen
