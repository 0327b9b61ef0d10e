// The help window's photograph of two red dice, and the "voltar" arrow of the back buttons.
#include "DieLooks.h"
#include "Effects.h"
#include "Pictures.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace picgen {

QImage dicePhotograph()
{
    const int width = 300, height = 225;
    QImage picture = litGround(width, height, {130, 95}, 260, QColor(62, 150, 70), QColor(22, 82, 34)); // felt
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // The shadows are tinted red: the light goes through the red glass.
    const QColor RedShadow(40, 0, 0, 150);
    auto shadowOf = [](const QPolygonF &outline, QPointF offset) {
        QPainterPath shape;
        shape.addPolygon(outline.translated(offset));
        return shape;
    };
    const Solid cube = Solid::cube();
    const Camera far(Turn::about({1, 0, 0}, 30) * Turn::about({0, 1, 0}, 28) * Turn::about({0, 0, 1}, 8),
                     {212, 62}, 27, 8);
    const Camera near(Turn::about({1, 0, 0}, 26) * Turn::about({0, 1, 0}, -34), {90, 140}, 46, 7);

    // The far die a little out of focus, as a camera close to the near one sees it.
    QImage back = layer(width, height);
    {
        QPainter b(&back);
        b.setRenderHint(QPainter::Antialiasing);
        paintSoftShadow(b, shadowOf(far.silhouette(cube), {14, 10}), RedShadow, 8);
        paintRedDie(b, far, dieNumbers(3, 5, 1));
    }
    p.drawImage(0, 0, blurred(back, 2));
    paintSoftShadow(p, shadowOf(near.silhouette(cube), {22, 14}), RedShadow, 12);
    paintRedDie(p, near, dieNumbers(2, 6, 4));
    p.end();

    addGrain(picture, 4, 11);
    return picture;
}

QImage backArrow()
{
    QImage picture(45, 48, QImage::Format_RGB32);
    picture.fill(Qt::white);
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
