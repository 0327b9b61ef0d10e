// The decoration picture: two dark glass dice that glow, their reflection, and "Unlucky.".
#include "DieLooks.h"
#include "Effects.h"
#include "Pictures.h"

#include <QPainter>

namespace picgen {

QImage unluckyPicture(int scale)
{
    const int width = 357, height = 268;
    // The statistics window shows only the top left 249 x 179 pixels: both dice and the word lie there.
    QImage dice = layer(width, height, scale), glow = layer(width, height, scale);
    {
        QPainter body(&dice), light(&glow);
        body.setRenderHint(QPainter::Antialiasing);
        light.setRenderHint(QPainter::Antialiasing);
        const Camera left(Turn::about({1, 0, 0}, 28) * Turn::about({0, 1, 0}, 32), {98, 82}, 27, 12);
        const Camera right(Turn::about({1, 0, 0}, 24) * Turn::about({0, 1, 0}, -20), {174, 96}, 23, 12);
        paintGlassDie(body, light, left, dieNumbers(5, 1, 3));
        paintGlassDie(body, light, right, dieNumbers(2, 1, 4));
    }
    const QImage halo = blurred(glow, 6), shine = blurred(glow, 2);

    QImage picture = canvas(width, height, scale, Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // The reflection: the dice mirrored about the line they stand on, faint and fading downwards.
    const double floor = 133;
    QImage mirrored = layer(width, height, scale);
    {
        QPainter m(&mirrored);
        m.drawImage(0, 0, dice);
        m.setOpacity(0.5);
        m.setCompositionMode(QPainter::CompositionMode_Plus);
        m.drawImage(0, 0, halo);
        m.setOpacity(1);
        m.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient fade(0, floor - 80, 0, floor);
        fade.setColorAt(0, QColor(0, 0, 0, 0));
        fade.setColorAt(1, QColor(0, 0, 0, 255));
        m.fillRect(QRect(0, 0, width, height), fade);
    }
    p.save();
    p.translate(0, 2 * floor);
    p.scale(1, -1);
    p.setOpacity(0.22);
    p.drawImage(0, 0, blurred(mirrored, 2));
    p.restore();

    p.drawImage(0, 0, dice);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setOpacity(0.55);
    p.drawImage(0, 0, halo);
    p.setOpacity(0.35);
    p.drawImage(0, 0, shine);
    p.setOpacity(1);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(textFilling(QStringLiteral("Unlucky."), requiredFont(QStringLiteral("Liberation Sans"), 13, false),
                           QRectF(186, 150, 56, 14)));
    return picture;
}

} // namespace picgen
