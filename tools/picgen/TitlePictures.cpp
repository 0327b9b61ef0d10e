// The title window's background and its tumbling "Jogar" die.
#include "DieLooks.h"
#include "Effects.h"
#include "Pictures.h"

#include <QPainter>

namespace picgen {

namespace {

// A soft shadow under a die, on the ground; the light comes from the upper left.
void paintShadow(QPainter &p, const QRectF &spot, int strength)
{
    QPainterPath ellipse;
    ellipse.addEllipse(spot);
    paintSoftShadow(p, ellipse, QColor(30, 40, 55, strength), int(spot.height() / 3));
}

} // namespace

QImage titleBackground(int scale)
{
    const int width = 400, height = 300;
    QImage picture = litGround(width, height, scale, {150, 90}, 380, QColor(214, 223, 232), QColor(160, 174, 190));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // The window's yellow title lies at the upper left, straight on this picture: there the
    // ground darkens softly to a deep blue-grey, so that the yellow letters stand out from it.
    p.save();
    p.translate(70, 34);
    p.scale(1, 0.42); // an ellipse, long across the picture, reaching past its upper left corner
    QRadialGradient dusk(QPointF(0, 0), 215);
    dusk.setColorAt(0, QColor(84, 98, 122, 240));
    dusk.setColorAt(0.55, QColor(84, 98, 122, 220));
    dusk.setColorAt(1, QColor(84, 98, 122, 0));
    p.fillRect(QRectF(-70, -34 / 0.42, width, 300), dusk);
    p.restore();

    // The far die, small and out of focus, at the upper left.
    QImage far = layer(width, height, scale);
    {
        QPainter f(&far);
        f.setRenderHint(QPainter::Antialiasing);
        paintShadow(f, QRectF(60, 140, 95, 22), 120);
        paintWhiteDie(f, Camera(Turn::about({1, 0, 0}, 26) * Turn::about({0, 1, 0}, 34), {102, 112}, 25, 10),
                      dieNumbers(4, 1, 5));
    }
    p.drawImage(0, 0, blurred(far, 7));

    // The near die, large and sharp at the right, six pips turned to the viewer.
    paintShadow(p, QRectF(215, 245, 190, 40), 150);
    paintWhiteDie(p, Camera(Turn::about({1, 0, 0}, 18) * Turn::about({0, 1, 0}, -22), {300, 172}, 62, 9),
                  dieNumbers(6, 5, 4));
    p.end();
    addGrain(picture, 2, 6);
    return picture;
}

QList<QImage> jogarFrames(int scale)
{
    // A face of five and a face of four turned to the viewer; then a whole turn in seven steps.
    const Turn start = Turn::about({1, 0, 0}, 14) * Turn::about({0, 1, 0}, 38);
    const Vec3 tumble{1, 0.35, 0.25};
    QList<QImage> frames;
    for (int k = 0; k < 7; ++k) {
        QImage frame = layer(50, 50, scale);
        QPainter p(&frame);
        p.setRenderHint(QPainter::Antialiasing);
        paintWhiteDie(p, Camera(Turn::about(tumble, k * 360.0 / 7) * start, {25, 25}, 13.6), dieNumbers(4, 1, 2));
        frames << frame;
    }
    return frames;
}

} // namespace picgen
