/*
 * Paints three looks of a cube die, white, glass and red, with painters the caller supplies. A
 * camera gives the cube's silhouette and faces; outlines are drawn in picture coordinates, pips
 * under the face's own transform, so that they lie foreshortened on it. Switching between the two
 * replaces the painter's transform, so the painters should come without one of their own. Line
 * widths and roundings follow the die's size on the picture, and the painter's state is restored
 * at the end.
 */
#include "DieLooks.h"

#include "Effects.h"
#include "Pips.h"

#include <QLineF>

#include <algorithm>
#include <map>

namespace picgen {

// Cuts each corner back along both its sides and bridges the gap with a quadratic curve that has
// the corner as control point. A cut takes at most half a side, so cuts from both ends cannot
// cross: with radius 8 on a side of 10 each takes 5. Neighbouring points must differ, since the
// side length is a divisor.
QPainterPath roundedPolygon(const QPolygonF &polygon, double radius)
{
    QPainterPath path;
    const int n = int(polygon.size());
    for (int i = 0; i < n; ++i) {
        const QPointF prev = polygon[(i + n - 1) % n], at = polygon[i], next = polygon[(i + 1) % n];
        const double rIn = std::min(radius, QLineF(prev, at).length() / 2);
        const double rOut = std::min(radius, QLineF(at, next).length() / 2);
        const QPointF from = at + (prev - at) * (rIn / QLineF(prev, at).length());
        const QPointF to = at + (next - at) * (rOut / QLineF(at, next).length());
        if (i == 0)
            path.moveTo(from);
        else
            path.lineTo(from);
        path.quadTo(at, to);
    }
    path.closeSubpath();
    return path;
}

namespace {

// The polygon drawn towards its centre, leaving `margin` pixels of bevel around it.
QPolygonF shrunk(const QPolygonF &polygon, double margin)
{
    QPointF centre;
    for (const QPointF &q : polygon)
        centre += q / polygon.size();
    QPolygonF result;
    for (const QPointF &q : polygon) {
        // The margin is taken along the line from centre to corner, so the sides of a square move
        // in by only about 0.7 of it. The limit at 0 keeps a corner from passing the centre when
        // the margin exceeds d.
        const double d = QLineF(centre, q).length();
        result << centre + (q - centre) * std::max(0.0, (d - margin) / d);
    }
    return result;
}

// Round pips in face coordinates, `spread` from the centre (see pipPlaces()), each shaded from
// `centre` through `middle` to `rim`, the centre of the shading moved by `shift` to suggest a
// dimple or a bead.
void paintPips(QPainter &p, int value, double radius, double spread, QPointF shift, QColor centre, QColor middle,
               QColor rim)
{
    for (const QPointF &place : pipPlaces(value, spread)) {
        // The shading reaches a little past the pip: without a shift, the pip's edge lies at
        // 1/1.05, about 0.95 of it, roughly three quarters of the way from middle to rim.
        QRadialGradient shading(place + shift, radius * 1.05);
        shading.setColorAt(0, centre);
        shading.setColorAt(0.8, middle);
        shading.setColorAt(1, rim);
        p.setBrush(shading);
        p.drawEllipse(place, radius, radius);
    }
}

double sizeOnPicture(const QPolygonF &outline)
{
    const QRectF r = outline.boundingRect();
    return std::max(r.width(), r.height());
}

} // namespace

void paintWhiteDie(QPainter &p, const Camera &camera, const std::array<int, 6> &numbers)
{
    const Solid cube = Solid::cube();
    const QPolygonF hull = camera.silhouette(cube);
    const double size = sizeOnPicture(hull);
    p.save();
    p.setPen(QPen(QColor(95, 95, 100), std::max(1.0, size / 90)));
    p.setBrush(QColor(175, 175, 180)); // the rounded edges between the faces
    p.drawPath(roundedPolygon(hull, size * 0.08));
    for (const FaceView &face : camera.faces(cube, true)) {
        if (!face.front)
            continue;
        const double light = lit(face.normal, SceneLight, 0.35);
        const QColor tone = mix(QColor(120, 120, 126), QColor(255, 255, 255), light);
        const QRectF box = face.outline.boundingRect();
        QLinearGradient sheen(box.topLeft(), box.bottomRight());
        sheen.setColorAt(0, mix(tone, Qt::white, 0.5 * gleam(face.normal, SceneLight, 4)));
        sheen.setColorAt(1, tone.darker(106));
        p.setTransform(QTransform());
        p.setPen(Qt::NoPen);
        p.setBrush(sheen);
        // Drawn smaller than its outline, so that the grey hull underneath stays visible between
        // the faces.
        p.drawPath(roundedPolygon(shrunk(face.outline, size * 0.035), size * 0.07));
        p.setTransform(face.onFace);
        paintPips(p, numbers[face.index], 0.19, 0.5, {0.04, 0.05}, QColor(40, 40, 44), QColor(12, 12, 14),
                  QColor(70, 70, 74));
    }
    p.restore();
}

// Both painters get the same geometry, so they must share one coordinate system. The glow receives
// only the edges and pips of the near faces, in white and broader than on the body: at size 110 an
// edge is 1 pixel wide on the body and about 3.7 in the glow.
void paintGlassDie(QPainter &body, QPainter &glow, const Camera &camera, const std::array<int, 6> &numbers)
{
    const Solid cube = Solid::cube();
    const double size = sizeOnPicture(camera.silhouette(cube));
    body.save();
    glow.save();
    for (const FaceView &face : camera.faces(cube, true)) {
        const QRectF box = face.outline.boundingRect();
        body.setTransform(QTransform());
        glow.setTransform(QTransform());
        if (!face.front) {
            // Seen through the glass: faint edges of the far side.
            body.setPen(QPen(QColor(255, 255, 255, 50), 1.0));
            body.setBrush(QColor(20, 22, 30, 120));
            body.drawPolygon(face.outline);
            continue;
        }
        const double light = lit(face.normal, SceneLight, 0.3);
        QLinearGradient glass(box.topLeft(), box.bottomRight());
        glass.setColorAt(0, QColor::fromRgbF(0.16 * light, 0.17 * light, 0.22 * light, 0.92));
        glass.setColorAt(0.55, QColor(6, 6, 10, 235));
        glass.setColorAt(1, QColor::fromRgbF(0.10 * light, 0.11 * light, 0.15 * light, 0.92));
        body.setPen(QPen(QColor(235, 240, 255), std::max(1.0, size / 110), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        body.setBrush(glass);
        body.drawPolygon(face.outline);
        glow.setPen(QPen(QColor(255, 255, 255), size / 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The pips of an earlier face left a white brush, which would fill this outline.
        glow.setBrush(Qt::NoBrush);
        glow.drawPolygon(face.outline);

        body.setTransform(face.onFace);
        glow.setTransform(face.onFace);
        body.setPen(Qt::NoPen);
        glow.setPen(Qt::NoPen);
        glow.setBrush(Qt::white);
        for (const QPointF &place : pipPlaces(numbers[face.index], 0.52)) {
            QRadialGradient pip(place, 0.17);
            pip.setColorAt(0, QColor(255, 255, 255));
            pip.setColorAt(0.6, QColor(225, 230, 245));
            pip.setColorAt(1, QColor(150, 155, 175));
            body.setBrush(pip);
            body.drawEllipse(place, 0.16, 0.16);
            glow.drawEllipse(place, 0.2, 0.2);
        }
    }
    glow.restore();
    body.restore();
}

// Builds the die from translucent layers, so the order of the passes matters: body, far pips, near
// faces, edges, near pips, inner glow, mirrored lamp, rim. The faces are fetched once because
// several passes go over them.
void paintRedDie(QPainter &p, const Camera &camera, const std::array<int, 6> &numbers)
{
    const Solid cube = Solid::cube();
    const QPolygonF hull = camera.silhouette(cube);
    const double size = sizeOnPicture(hull);
    const QPainterPath body = roundedPolygon(hull, size * 0.09);
    const std::vector<FaceView> faces = camera.faces(cube, true);
    p.save();
    // Keeps the layers inside the rounded body, where face corners would otherwise stick out.
    p.setClipPath(body);

    // One body of red glass, deepest at the foot, where the light crosses the most of it.
    const QRectF box = hull.boundingRect();
    QLinearGradient glass(box.topLeft(), box.bottomRight());
    glass.setColorAt(0, QColor(215, 30, 40, 175));
    glass.setColorAt(1, QColor(105, 0, 12, 225));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawPath(body);

    // The pips of the far faces, faint and blurred through the glass.
    for (const FaceView &face : faces) {
        if (face.front)
            continue;
        p.setTransform(face.onFace);
        p.setBrush(QColor(255, 215, 215, 15));
        for (const QPointF &place : pipPlaces(numbers[face.index], 0.68))
            p.drawEllipse(place, 0.2, 0.2);
    }

    // The near faces, each a little lighter or darker as it meets the light, with no edge drawn.
    for (const FaceView &face : faces) {
        if (!face.front)
            continue;
        const double light = lit(face.normal, SceneLight, 0.2);
        p.setTransform(QTransform());
        // 0.6 is neutral: light 1.0 gives a pale tint of alpha 44, light 0.3 a dark one of about
        // 36, and near 0.6 both fade to nothing.
        p.setBrush(light > 0.6 ? QColor(255, 120, 120, int(110 * (light - 0.6)))
                               : QColor(60, 0, 5, int(120 * (0.6 - light))));
        p.drawPath(roundedPolygon(face.outline, size * 0.05));
    }

    // Each edge between two near faces once, as a soft line of light along the rounding.
    std::map<std::pair<int, int>, int> edges;
    for (const FaceView &face : faces)
        if (face.front) {
            const std::vector<int> &c = cube.faces[face.index].corners;
            // Ordering the two corner indices gives an edge one key, whether a face runs it from 3
            // to 7 or from 7 to 3. With three near faces, the three shared edges count 2 and the
            // six on the silhouette count 1.
            for (size_t k = 0; k < c.size(); ++k)
                ++edges[std::minmax(c[k], c[(k + 1) % c.size()])];
        }
    p.setTransform(QTransform());
    p.setPen(QPen(QColor(255, 170, 165, 70), std::max(0.8, size / 70), Qt::SolidLine, Qt::RoundCap));
    for (const auto &[edge, count] : edges)
        if (count == 2)
            p.drawLine(camera.project(cube.vertices[edge.first]), camera.project(cube.vertices[edge.second]));

    // White pips, set a little into the faces.
    p.setPen(Qt::NoPen);
    for (const FaceView &face : faces) {
        if (!face.front)
            continue;
        p.setTransform(face.onFace);
        const double light = lit(face.normal, SceneLight, 0.55);
        paintPips(p, numbers[face.index], 0.19, 0.68, {-0.04, -0.04}, mix(QColor(170, 120, 120), Qt::white, light),
                  mix(QColor(150, 100, 100), QColor(245, 232, 230), light), QColor(160, 70, 70));
    }

    // Light gathered inside the glass glows where it leaves, at the foot away from the lamp.
    p.setTransform(QTransform());
    // Fades to alpha 0 at its own radius, so filling the whole body leaves no visible border. In a
    // box 100 pixels wide and high its centre lies 18 right of and 22 below the middle.
    QRadialGradient glow(box.center() + QPointF(box.width() * 0.18, box.height() * 0.22), size * 0.45);
    glow.setColorAt(0, QColor(255, 90, 60, 70));
    glow.setColorAt(1, QColor(255, 60, 40, 0));
    p.setBrush(glow);
    p.drawPath(body);

    // The lamp mirrored on the top face: a soft bright patch towards its lit corner.
    for (const FaceView &face : faces)
        if (face.front && face.index == 2) {
            p.setTransform(face.onFace);
            QRadialGradient shine(QPointF(-0.35, -0.2), 0.55);
            shine.setColorAt(0, QColor(255, 255, 255, 120));
            shine.setColorAt(0.6, QColor(255, 235, 235, 45));
            shine.setColorAt(1, QColor(255, 255, 255, 0));
            p.setBrush(shine);
            p.drawEllipse(QPointF(-0.35, -0.2), 0.55, 0.55);
        }
    p.setTransform(QTransform());
    // The rim is stroked along the body's outline, half of its width outside, which the clip would
    // cut off.
    p.setClipping(false);
    // Transparent from the middle of the box on, so the rim shows only towards the top left.
    QLinearGradient rim(box.topLeft(), box.center());
    rim.setColorAt(0, QColor(255, 220, 215, 130));
    rim.setColorAt(1, QColor(255, 160, 150, 0));
    p.setPen(QPen(QBrush(rim), std::max(0.8, size / 60)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.restore();
}

} // namespace picgen
