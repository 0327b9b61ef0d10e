// The pictures of the dice at rest on the board: player A's red twelve-sided die and the two
// line drawings of player B's dice.
#include "DieLooks.h"
#include "Effects.h"
#include "Pictures.h"
#include "Pips.h"
#include "Solid.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace picgen {

namespace {
// Points towards the light: left, up and to the front, with y upwards and z towards the viewer.
const Vec3 Light{-0.45, 0.6, 0.8};
}

QImage dodecahedronPicture(int scale)
{
    QImage picture = canvas(135, 121, scale, Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // Nearly face-on, a little from the upper left: the five faces around the 1 show alike, each
    // wide enough for its figure.
    const Solid solid = Solid::dodecahedron();
    const Vec3 toViewer{0, 0, 1};
    const Turn facing = Turn::bringing(solid.faces[0].normal, toViewer);
    const Vec3 corner = facing * solid.vertices[solid.faces[0].corners[0]];
    const double pointUp = 90 - std::atan2(corner.y, corner.x) * 180 / std::numbers::pi; // as on the faces
    const Turn turn = Turn::about({0, 1, 0}, 4) * Turn::about({1, 0, 0}, -1) * Turn::about(toViewer, pointUp) * facing;
    const Camera camera = Camera::fitting(turn, solid, QRectF(3.5, 2.5, 128, 116), 16);

    // 1 faces the viewer; the five faces around it take 2, 3, 6, 9 and 12, clockwise from the top.
    std::vector<int> numbers(solid.faces.size(), 0);
    numbers[0] = 1;
    const Vec3 front = turn * solid.faces[0].centre;
    std::vector<std::pair<double, int>> ring;
    for (int i = 0; i < int(solid.faces.size()); ++i)
        if (solid.faces[i].normal.dot(solid.faces[0].normal) > 0.4 && i != 0) {
            const Vec3 d = turn * solid.faces[i].centre - front;
            ring.push_back({std::fmod(std::atan2(d.x, d.y) + 2 * std::numbers::pi, 2 * std::numbers::pi), i});
        }
    std::sort(ring.begin(), ring.end());
    const int around[] = {2, 6, 9, 12, 3};
    for (size_t k = 0; k < ring.size() && k < 5; ++k)
        numbers[ring[k].second] = around[k];

    const QFont font = requiredFont(QStringLiteral("Liberation Sans"), 64, true);
    QFont spaced = font; // the 12's two digits apart, on a face the picture narrows
    spaced.setLetterSpacing(QFont::PercentageSpacing, 118);
    const QPolygonF hull = camera.silhouette(solid);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 0, 4));
    p.drawPolygon(hull); // the dark edges between the faces
    for (const FaceView &face : camera.faces(solid, false)) {
        if (!face.front)
            continue;
        const double light = lit(face.normal, Light, 0.5);
        const QColor body = QColor::fromRgbF(0.18 + 0.74 * light, 0.02 + 0.05 * light, 0.03 + 0.06 * light);
        const QRectF box = face.outline.boundingRect();
        QLinearGradient sheen(box.topLeft(), box.bottomRight());
        sheen.setColorAt(0, mix(body, Qt::white, 0.35 * gleam(face.normal, Light, 5)));
        sheen.setColorAt(1, body.darker(115));
        p.setTransform(QTransform());
        p.setPen(QPen(mix(body, QColor(255, 190, 190), 0.35), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(sheen);
        p.drawPath(roundedPolygon(face.outline, 1.2));
        if (numbers[face.index] == 0)
            continue;

        // The figure lies on its face, along one of the two directions of the face that the
        // picture shows at right angles (so it is foreshortened but not slanted), the one that
        // stands most upright on the picture.
        const QPointF middle = face.onFace.map(QPointF(0, 0));
        auto seen = [&](double degrees) {
            const double a = degrees * std::numbers::pi / 180;
            return face.onFace.map(QPointF(std::sin(a), -std::cos(a)) * 0.1) - middle;
        };
        double across = 0, mostAtRightAngles = 2;
        for (double degrees = 0; degrees < 90; degrees += 0.5) {
            const QPointF u = seen(degrees), v = seen(degrees + 90);
            const double skew =
                std::abs(QPointF::dotProduct(u, v)) / (std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y()));
            if (skew < mostAtRightAngles) {
                mostAtRightAngles = skew;
                across = degrees;
            }
        }
        double turnBy = 0, best = face.index == 0 ? 2 : -2; // the 1 faces the viewer, upright
        for (double degrees : {across, across + 90, across + 180, across + 270}) {
            const QPointF up = seen(degrees);
            if (-up.y() / std::hypot(up.x(), up.y()) > best) {
                best = -up.y() / std::hypot(up.x(), up.y());
                turnBy = degrees;
            }
        }
        const QString figure = QString::number(numbers[face.index]);
        QTransform onFace = face.onFace;
        onFace.rotate(turnBy);
        p.setTransform(onFace);
        const bool centre = face.index == 0;
        if (centre)
            p.setPen(Qt::NoPen);
        else // a little bolder where the face is foreshortened
            p.setPen(QPen(Qt::white, 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 255, 255));
        const double w = figure.size() > 1 ? 1.12 : 0.55, h = centre ? 0.72 : 0.9;
        p.drawPath(textFilling(figure, figure.size() > 1 ? spaced : font, QRectF(-w / 2, -h / 2, w, h)));
    }
    return picture;
}

QImage dieLineDrawing(int which, int scale)
{
    const bool first = which == 1;
    const int width = first ? 118 : 119;
    QImage picture = canvas(width, 129, scale, Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // Seen from above one corner: the top face and two sides.
    const Solid solid = Solid::cube();
    const Turn turn = first ? Turn::about({1, 0, 0}, 33) * Turn::about({0, 1, 0}, 45)
                            : Turn::about({0, 0, 1}, -4) * Turn::about({1, 0, 0}, 38) * Turn::about({0, 1, 0}, -28);
    const auto numbers = first ? dieNumbers(3, 2, 1) : dieNumbers(5, 6, 3);
    const Camera camera = Camera::fitting(turn, solid, QRectF(8, 10, width - 16, 109), 12);

    for (const FaceView &face : camera.faces(solid, true)) {
        if (!face.front)
            continue;
        p.setTransform(QTransform());
        p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPolygon(face.outline);
        p.setTransform(face.onFace);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (const QPointF &place : pipPlaces(numbers[face.index], 0.5))
            p.drawEllipse(place, 0.19, 0.19);
    }
    return picture;
}

} // namespace picgen
