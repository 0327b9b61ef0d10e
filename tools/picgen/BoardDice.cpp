// The pictures of the dice at rest on the board: player A's red twelve-sided die and the two
// line drawings of player B's dice.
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

QImage dodecahedronPicture()
{
    QImage picture(135, 121, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    const Solid solid = Solid::dodecahedron();
    const Vec3 toViewer{0, 0, 1};
    const Turn facing = Turn::bringing(solid.faces[0].normal, toViewer);
    const Vec3 corner = facing * solid.vertices[solid.faces[0].corners[0]];
    // The angle that brings the front face's first corner to the top: a corner at 18 degrees needs
    // a turn of 72.
    const double pointUp = 90 - std::atan2(corner.y, corner.x) * 180 / std::numbers::pi; // as on the faces
    // The turns apply from right to left: face 0 to the viewer, its corner to the top, then the
    // slight tilts. Tilting earlier would spoil the angle measured for pointUp.
    const Turn turn = Turn::about({0, 1, 0}, -7) * Turn::about({1, 0, 0}, 5) * Turn::about(toViewer, pointUp) * facing;
    // Fitted after the turn, because the outline to be fitted depends on it.
    const Camera camera = Camera::fitting(turn, solid, QRectF(5, 3, 125, 115), 14);

    // 1 faces the viewer; the five faces around it take 2, 3, 6, 9 and 12, clockwise from the top.
    std::vector<int> numbers(solid.faces.size(), 0);
    numbers[0] = 1;
    const Vec3 front = turn * solid.faces[0].centre;
    std::vector<std::pair<double, int>> ring;
    // Neighbouring faces of a dodecahedron have normals with a dot product of about 0.447, the
    // others are negative, so 0.4 picks out the five neighbours. Face 0 gives 1 with itself and is
    // left out by its index.
    for (int i = 0; i < int(solid.faces.size()); ++i)
        if (solid.faces[i].normal.dot(solid.faces[0].normal) > 0.4 && i != 0) {
            // With x as the first argument, atan2 measures clockwise from the top. Adding a full
            // turn and taking the remainder moves negative angles into 0 to 2 pi, so a face at the
            // left sorts last rather than first.
            const Vec3 d = turn * solid.faces[i].centre - front;
            ring.push_back({std::fmod(std::atan2(d.x, d.y) + 2 * std::numbers::pi, 2 * std::numbers::pi), i});
        }
    std::sort(ring.begin(), ring.end());
    // In sorted order, starting at the upper right: near 36, 108, 180, 252 and 324 degrees.
    const int around[] = {2, 6, 9, 12, 3};
    for (size_t k = 0; k < ring.size() && k < 5; ++k)
        numbers[ring[k].second] = around[k];

    const QFont font = requiredFont(QStringLiteral("Liberation Sans"), 64, true);
    for (const FaceView &face : camera.faces(solid, false)) {
        if (!face.front)
            continue;
        const double light = lit(face.normal, Light, 0.42);
        const QColor body = QColor::fromRgbF(0.86 * light, 0.06 * light, 0.07 * light);
        QLinearGradient sheen(face.outline.boundingRect().topLeft(), face.outline.boundingRect().bottomRight());
        sheen.setColorAt(0, mix(body, Qt::white, 0.18 * gleam(face.normal, Light, 3)));
        sheen.setColorAt(1, body.darker(112));
        // The previous face may have left its own transform set; the outline is in picture pixels.
        p.setTransform(QTransform());
        p.setPen(QPen(QColor(90, 0, 0), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(sheen);
        p.drawPolygon(face.outline);
        // 0 marks a face outside the ring, which is painted without a figure.
        if (numbers[face.index] == 0)
            continue;
        const QString figure = QString::number(numbers[face.index]);
        p.setTransform(face.onFace);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        // Two digits get a wider box of the same height, centred on the face.
        const double w = figure.size() > 1 ? 0.95 : 0.5;
        p.drawPath(textFilling(figure, font, QRectF(-w / 2, -0.34, w, 0.68)));
    }
    return picture;
}

// 1 gives the first drawing and any other value the second; they differ in width, turn and
// numbers.
QImage dieLineDrawing(int which)
{
    const bool first = which == 1;
    QImage picture(first ? 118 : 119, 129, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // Seen from above one corner: the top face and two sides.
    const Solid solid = Solid::cube();
    // The turn about the upright axis comes first and brings an edge to the front; the tip about x
    // then shows the top.
    const Turn turn = first ? Turn::about({1, 0, 0}, 33) * Turn::about({0, 1, 0}, 45)
                            : Turn::about({0, 0, 1}, -4) * Turn::about({1, 0, 0}, 38) * Turn::about({0, 1, 0}, -28);
    const auto numbers = first ? dieNumbers(3, 2, 1) : dieNumbers(5, 6, 3);
    const Camera camera = Camera::fitting(turn, solid, QRectF(8, 10, picture.width() - 16, 109), 12);

    for (const FaceView &face : camera.faces(solid, true)) {
        if (!face.front)
            continue;
        p.setTransform(QTransform());
        p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPolygon(face.outline);
        // In face coordinates the round pips take on the slant of the face. The outline had to
        // come before this, so that its 2-pixel pen is not distorted.
        p.setTransform(face.onFace);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (const QPointF &place : pipPlaces(numbers[face.index], 0.5))
            p.drawEllipse(place, 0.19, 0.19);
    }
    return picture;
}

} // namespace picgen
