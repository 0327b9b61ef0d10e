/*
 * Makes the pictures that drawing code paints on, and the effects laid over them. canvas() sets
 * pixel size and device pixel ratio, and layer() and litGround() build on it, so painters keep to
 * picture units at either scale. The blur and the grain work on raw pixels instead.
 * paintSoftShadow() joins both: it paints a shape on a fresh layer, blurs that and lays it down.
 */
#include "Effects.h"

#include <QFontInfo>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace picgen {

QImage canvas(int width, int height, int scale, const QColor &ground, QImage::Format format)
{
    QImage picture(width * scale, height * scale, format);
    picture.setDevicePixelRatio(scale);
    picture.fill(ground);
    return picture;
}

QImage layer(int width, int height, int scale)
{
    return canvas(width, height, scale, Qt::transparent, QImage::Format_ARGB32_Premultiplied);
}

QImage litGround(int width, int height, int scale, QPointF centre, double radius, const QColor &inner,
                 const QColor &outer)
{
    QImage picture = canvas(width, height, scale, outer);
    QRadialGradient light(centre, radius);
    light.setColorAt(0, inner);
    light.setColorAt(1, outer);
    QPainter(&picture).fillRect(QRect(0, 0, width, height), light);
    return picture;
}

namespace {

// One pass of a running box average along rows (or columns), over premultiplied channels.
void boxPass(QImage &picture, int radius, bool alongRows)
{
    const int w = picture.width(), h = picture.height();
    const int lines = alongRows ? h : w, length = alongRows ? w : h;
    // Keeps the line's original values, because at() overwrites pixels that later windows still
    // have to subtract.
    std::vector<QRgb> line(length);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> QRgb & {
            return reinterpret_cast<QRgb *>(picture.scanLine(alongRows ? l : i))[alongRows ? i : l];
        };
        for (int i = 0; i < length; ++i)
            line[i] = at(i);
        int sum[4] = {0, 0, 0, 0};
        // Indexes past either end repeat the border pixel, so the window always sums 2 * radius +
        // 1 values.
        auto add = [&](int i, int sign) {
            const QRgb p = line[std::clamp(i, 0, length - 1)];
            sum[0] += sign * qRed(p);
            sum[1] += sign * qGreen(p);
            sum[2] += sign * qBlue(p);
            sum[3] += sign * qAlpha(p);
        };
        for (int i = -radius; i <= radius; ++i)
            add(i, 1);
        const int n = 2 * radius + 1;
        for (int i = 0; i < length; ++i) {
            at(i) = qRgba(sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n);
            // With radius 2, pixel 10 averages 8 to 12; adding 13 and dropping 8 readies the sum
            // for pixel 11, so a wider blur costs no more per pixel.
            add(i + radius + 1, 1);
            add(i - radius, -1);
        }
    }
}

} // namespace

QImage blurred(const QImage &picture, int radius)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Converts to real pixels, then halves for each box: a radius of 5 gives 2 at scale 1 and 5 at
    // scale 2. A box of 0 would blur nothing, hence the minimum.
    const int box = std::max(1, int(radius * picture.devicePixelRatio()) / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(result, box, true);
        boxPass(result, box, false);
    }
    return result;
}

void paintSoftShadow(QPainter &p, const QPainterPath &shape, const QColor &colour, int blur)
{
    const int scale = int(p.device()->devicePixelRatio());
    QImage shade = layer(p.device()->width() / scale, p.device()->height() / scale, scale);
    {
        QPainter s(&shade);
        s.setRenderHint(QPainter::Antialiasing);
        s.setPen(Qt::NoPen);
        s.setBrush(colour);
        s.drawPath(shape);
    }
    p.drawImage(0, 0, blurred(shade, blur));
}

void addGrain(QImage &picture, int strength, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-strength, strength);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // One offset serves all three channels, so the grain varies brightness rather than
            // tint.
            const int d = noise(random);
            picture.setPixelColor(x, y, QColor(std::clamp(c.red() + d, 0, 255), std::clamp(c.green() + d, 0, 255),
                                               std::clamp(c.blue() + d, 0, 255), c.alpha()));
        }
}

QFont requiredFont(const QString &family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Qt silently substitutes a missing family, so the family actually matched is compared with
    // the one requested.
    if (QFontInfo(font).family() != family) {
        std::fprintf(stderr, "picgen: the font \"%s\" is not installed\n", qPrintable(family));
        std::exit(1);
    }
    return font;
}

QPainterPath textFilling(const QString &text, const QFont &font, const QRectF &box, bool stretch)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return fitted(path, box, stretch);
}

QPainterPath fitted(const QPainterPath &path, const QRectF &box, bool stretch)
{
    const QRectF r = path.boundingRect();
    double sx = box.width() / r.width(), sy = box.height() / r.height();
    if (!stretch)
        sx = sy = std::min(sx, sy);
    // Points go through these steps last to first: centred on the origin, scaled, then moved to
    // the box's centre. A 10 x 20 shape in a 30 x 40 box has factors 3 and 2; unstretched, both
    // become 2 and it fills 20 x 40.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(sx, sy);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

} // namespace picgen
