// The help button's picture: a blue book with a question mark in a beam of light, over "AJUDA".
#include "Effects.h"
#include "Pictures.h"

#include <QPainter>

namespace picgen {

namespace {

// The beam of light from the upper right corner, wide where it reaches the book, soft at its sides.
QImage beamOf(int scale, QColor colour)
{
    QImage beam = layer(99, 99, scale);
    QPainter p(&beam);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fade(QPointF(99, 0), QPointF(30, 70));
    colour.setAlpha(255);
    fade.setColorAt(0, colour);
    colour.setAlpha(150);
    fade.setColorAt(0.6, colour);
    colour.setAlpha(40);
    fade.setColorAt(1, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawPolygon(QPolygonF({QPointF(99, -4), QPointF(86, -4), QPointF(26, 44), QPointF(52, 76), QPointF(103, 10)}));
    p.end();
    return blurred(beam, 5);
}

} // namespace

QImage helpButtonPicture(int scale)
{
    QImage picture = canvas(99, 99, scale, Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // The beam on the white ground, pale yellow.
    p.drawImage(0, 0, beamOf(scale, QColor(255, 228, 120)));

    // A soft shadow where the book stands.
    QPainterPath foot;
    foot.addEllipse(QRectF(20, 70, 62, 7));
    paintSoftShadow(p, foot, QColor(40, 50, 80, 90), 3);

    // The book, upright, seen a little from the right: the back cover and the block of pages
    // at its right edge, the front cover with the rounded spine at its left.
    const QColor edge(10, 28, 90);
    p.setPen(QPen(edge, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(22, 52, 150));
    p.drawPolygon(QPolygonF({QPointF(66, 8), QPointF(73, 4.5), QPointF(78, 5.5), QPointF(78, 69), QPointF(71, 73.5),
                             QPointF(66, 73.5)}));
    QLinearGradient paper(QPointF(69, 0), QPointF(76, 0));
    paper.setColorAt(0, QColor(215, 205, 175));
    paper.setColorAt(1, QColor(250, 246, 230));
    p.setBrush(paper);
    p.setPen(QPen(QColor(150, 140, 110), 0.6));
    const QPolygonF pages({QPointF(68, 9), QPointF(75.5, 5.5), QPointF(75.5, 67.5), QPointF(68, 71)});
    p.drawPolygon(pages);
    p.setPen(QPen(QColor(190, 180, 150), 0.4));
    for (double x : {70.0, 72.0, 74.0})
        p.drawLine(QLineF(x, 9 - (x - 68) * 0.47 + 0.8, x, 71 - (x - 68) * 0.47 - 0.8));

    const QRectF cover(22, 8, 47, 65.5);
    QLinearGradient blue(cover.topLeft(), cover.bottomRight());
    blue.setColorAt(0, QColor(55, 125, 235));
    blue.setColorAt(1, QColor(18, 62, 175));
    p.setPen(QPen(edge, 0.9));
    p.setBrush(blue);
    p.drawRoundedRect(cover, 2.5, 2.5);
    // The spine: rounded, lit at its crest, with a groove where it meets the cover and two bands.
    const QRectF spine(22, 8, 9, 65.5);
    QLinearGradient round(spine.topLeft(), spine.topRight());
    round.setColorAt(0, QColor(14, 40, 130));
    round.setColorAt(0.45, QColor(70, 135, 235));
    round.setColorAt(1, QColor(16, 50, 150));
    p.setBrush(round);
    p.drawRoundedRect(spine, 2.5, 2.5);
    p.setPen(QPen(QColor(150, 190, 255, 160), 0.7));
    p.drawLine(QLineF(32.3, 9.5, 32.3, 72));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 190, 40));
    for (double y : {14.0, 65.0})
        p.drawRect(QRectF(22.5, y, 8, 2.2));

    // The question mark, yellow with a dark outline and a little shadow, in the middle of the cover.
    const QFont bold = requiredFont(QStringLiteral("Liberation Sans"), 64, true);
    const QPainterPath mark = textFilling(QStringLiteral("?"), bold, QRectF(36, 16, 30, 50));
    paintSoftShadow(p, mark.translated(1.5, 1.5), QColor(0, 10, 50, 150), 2);
    p.setPen(QPen(QColor(95, 55, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient gold(QPointF(0, 16), QPointF(0, 66));
    gold.setColorAt(0, QColor(255, 236, 80));
    gold.setColorAt(1, QColor(255, 196, 0));
    p.setBrush(gold);
    p.drawPath(mark);

    // Where the beam falls on the book, it brightens it.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.setOpacity(0.55);
    p.drawImage(0, 0, beamOf(scale, QColor(255, 250, 215)));
    p.setOpacity(1);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const QRectF bar(3, 79, 93, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 70, 175));
    p.drawRoundedRect(bar, 3, 3);
    p.setBrush(Qt::white);
    p.drawPath(textFilling(QStringLiteral("AJUDA"), requiredFont(QStringLiteral("Liberation Sans"), 11, true),
                           bar.adjusted(28, 4, -28, -4)));
    return picture;
}

} // namespace picgen
