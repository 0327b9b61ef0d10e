// The result banners: rainbow hand-lettering on black.
#include "Effects.h"
#include "Pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace picgen {

namespace {

// The words letter by letter, each a little turned and lifted, as a hand letters them.
QPainterPath handLettered(const QString &words, const QFont &font, double spacing)
{
    // Turns in degrees, and below them lifts as fractions of the font's pixel size. With 13 of one
    // and 9 of the other, a pair of turn and lift comes back only after 117 letters.
    static const double turns[] = {-3, 2, -1.5, 3, -2.5, 1, 2.5, -2, 1.5, -1, 3, -3, 2};
    static const double lifts[] = {0.03, -0.02, 0.0, -0.03, 0.02, 0.01, -0.01, 0.03, -0.02};
    const QFontMetricsF metrics(font);
    QPainterPath path;
    double x = 0;
    for (int i = 0; i < words.size(); ++i) {
        const QString letter = words.mid(i, 1);
        QPainterPath shape;
        shape.addText(0, 0, font, letter);
        const double advance = metrics.horizontalAdvance(letter);
        QTransform t;
        // QTransform applies the last call first: the letter's middle moves to the origin, is
        // turned there, then goes to its place in the row. Turning without the first move would
        // swing the letter about its baseline start.
        t.translate(x + advance / 2, lifts[i % 9] * font.pixelSize() - metrics.ascent() / 2);
        t.rotate(turns[i % 13]);
        t.translate(-advance / 2, metrics.ascent() / 2);
        path.addPath(t.map(shape));
        x += advance + spacing;
    }
    return path;
}

} // namespace

QImage banner(const QString &words, bool tall, int scale)
{
    const int width = 409, height = 69;
    QImage picture = canvas(width, height, scale, Qt::black, QImage::Format_RGB888);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    const QFont font = requiredFont(QStringLiteral("Comic Neue"), 64, true);
    // Scaled evenly, as large as the box allows: the tie's one short word fills the banner's
    // height, the players' longer words its width.
    const QRectF box = tall ? QRectF(8, 4, width - 16, height - 8) : QRectF(6, 10, width - 12, height - 20);
    const QPainterPath path = fitted(handLettered(words, font, tall ? 1.5 : 0), box);
    const QRectF r = path.boundingRect();

    QLinearGradient rainbow(r.left(), 0, r.right(), 0);
    rainbow.setColorAt(0.00, QColor(255, 0, 220));
    rainbow.setColorAt(0.13, QColor(255, 0, 40));
    rainbow.setColorAt(0.30, QColor(255, 140, 0));
    rainbow.setColorAt(0.47, QColor(255, 240, 0));
    rainbow.setColorAt(0.64, QColor(40, 220, 20));
    rainbow.setColorAt(0.82, QColor(20, 90, 255));
    rainbow.setColorAt(1.00, QColor(160, 30, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(rainbow);
    p.drawPath(path);
    return picture;
}

} // namespace picgen
