// The help button's picture: a blue book with a question mark in a beam of light, over "AJUDA".
#include "DieLooks.h"
#include "Effects.h"
#include "Pictures.h"
#include "Solid.h"

#include <QPainter>

namespace picgen {

QImage helpButtonPicture()
{
    QImage picture(99, 99, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // The book stands upright, its cover to the viewer, turned a little to show its pages.
    const Solid book = Solid::box({0.72, 1.0, 0.17});
    const Turn turn = Turn::about({1, 0, 0}, 10) * Turn::about({0, 1, 0}, -24);
    const Camera camera = Camera::fitting(turn, book, QRectF(18, 4, 62, 70), 8);
    const QFont font = requiredFont(QStringLiteral("Liberation Sans"), 64, true);
    for (const FaceView &face : camera.faces(book, false)) {
        if (!face.front)
            continue;
        const double light = lit(face.normal, SceneLight, 0.4);
        p.setTransform(QTransform());
        p.setPen(QPen(QColor(15, 35, 100), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (face.index == 0) { // the cover
            const QRectF box = face.outline.boundingRect();
            QLinearGradient cover(box.topLeft(), box.bottomRight());
            cover.setColorAt(0, QColor::fromRgbF(0.15 * light, 0.38 * light, 0.95 * light));
            cover.setColorAt(1, QColor::fromRgbF(0.05 * light, 0.18 * light, 0.65 * light));
            p.setBrush(cover);
            p.drawPolygon(face.outline);
            p.setTransform(face.onFace);
            p.setPen(QPen(QColor(150, 90, 0), 0.04));
            p.setBrush(QColor(255, 214, 0));
            p.drawPath(textFilling(QStringLiteral("?"), font, QRectF(-0.5, -0.72, 1.0, 1.4)));
        } else { // the pages and the top edge
            p.setBrush(mix(QColor(170, 160, 130), QColor(255, 250, 230), light));
            p.drawPolygon(face.outline);
        }
    }
    p.setTransform(QTransform());

    // A pale beam from the upper right, falling across the book.
    QPolygonF beam;
    beam << QPointF(99, 0) << QPointF(78, 0) << QPointF(22, 58) << QPointF(58, 78) << QPointF(99, 16);
    QLinearGradient fade(QPointF(99, 0), QPointF(40, 68));
    fade.setColorAt(0, QColor(255, 236, 150, 170));
    fade.setColorAt(0.5, QColor(255, 244, 190, 110));
    fade.setColorAt(1, QColor(255, 250, 220, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawPolygon(beam);

    const QRectF bar(3, 79, 93, 17);
    p.setBrush(QColor(25, 70, 175));
    p.drawRoundedRect(bar, 3, 3);
    p.setBrush(Qt::white);
    p.drawPath(textFilling(QStringLiteral("AJUDA"), requiredFont(QStringLiteral("Liberation Sans"), 11, true),
                           bar.adjusted(28, 4, -28, -4)));
    return picture;
}

} // namespace picgen
