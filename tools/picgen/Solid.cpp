/*
 * Describes convex solids and works out how a camera sees them. A solid starts as corners and
 * outward normals, from which fromNormals derives its ordered faces. Camera turns these into its
 * own space, projects them onto the picture and hands back the faces in painting order, each with
 * a transform for drawing on it. The turned normals then feed lit and gleam, which give the
 * shading.
 */
#include "Solid.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace picgen {

double Vec3::length() const { return std::sqrt(dot(*this)); }

// A zero vector comes back unchanged, which avoids a division by zero.
Vec3 Vec3::normalized() const
{
    const double l = length();
    return l > 0 ? *this * (1.0 / l) : *this;
}

Vec3 Turn::operator*(const Vec3 &v) const
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Turn Turn::operator*(const Turn &o) const
{
    Turn r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    return r;
}

// Rodrigues' formula. The axis may have any length but zero; the turn is counterclockwise seen
// from the axis's tip, so 90 degrees about z takes x onto y.
Turn Turn::about(Vec3 axis, double degrees)
{
    const Vec3 a = axis.normalized();
    const double t = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(t), s = std::sin(t), k = 1 - c;
    Turn r;
    r.m[0][0] = c + a.x * a.x * k;
    r.m[0][1] = a.x * a.y * k - a.z * s;
    r.m[0][2] = a.x * a.z * k + a.y * s;
    r.m[1][0] = a.y * a.x * k + a.z * s;
    r.m[1][1] = c + a.y * a.y * k;
    r.m[1][2] = a.y * a.z * k - a.x * s;
    r.m[2][0] = a.z * a.x * k - a.y * s;
    r.m[2][1] = a.z * a.y * k + a.x * s;
    r.m[2][2] = c + a.z * a.z * k;
    return r;
}

Turn Turn::bringing(Vec3 from, Vec3 to)
{
    const Vec3 f = from.normalized(), t = to.normalized();
    const Vec3 axis = f.cross(t);
    // The cross product's length is the sine and the dot product the cosine; atan2 of both stays
    // accurate near 0 and 180 degrees, where an arc cosine would not.
    const double angle = std::atan2(axis.length(), f.dot(t)) * 180.0 / std::numbers::pi;
    if (axis.length() < 1e-12)
        return angle < 90 ? Turn{} : about(std::abs(f.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0}, 180);
    return about(axis, angle);
}

namespace {

// Builds the faces of a convex solid from its vertices and the outward normals of its faces:
// a face holds the vertices that lie farthest along its normal.
Solid fromNormals(std::vector<Vec3> vertices, const std::vector<Vec3> &normals)
{
    Solid solid;
    solid.vertices = std::move(vertices);
    for (const Vec3 &n0 : normals) {
        const Vec3 n = n0.normalized();
        double far = -1e300;
        for (const Vec3 &v : solid.vertices)
            far = std::max(far, v.dot(n));
        Solid::Face face;
        face.normal = n;
        // The tolerance takes in corners of the same face whose distances differ only by rounding.
        for (int i = 0; i < int(solid.vertices.size()); ++i)
            if (solid.vertices[i].dot(n) > far - 1e-6)
                face.corners.push_back(i);
        for (int i : face.corners)
            face.centre = face.centre + solid.vertices[i] * (1.0 / face.corners.size());
        // u and w span the face's plane, with u, w and n right-handed, so growing angles run
        // counterclockwise seen from outside. The outline and the edge search in Camera::faces
        // need neighbours to stand side by side.
        const Vec3 u = (solid.vertices[face.corners[0]] - face.centre).normalized();
        const Vec3 w = n.cross(u);
        auto angle = [&](int i) {
            const Vec3 d = solid.vertices[i] - face.centre;
            return std::atan2(d.dot(w), d.dot(u));
        };
        std::sort(face.corners.begin(), face.corners.end(),
                  [&](int a, int b) { return angle(a) < angle(b); });
        solid.faces.push_back(face);
    }
    return solid;
}

} // namespace

Solid Solid::cube() { return box({1, 1, 1}); }

Solid Solid::box(Vec3 h)
{
    std::vector<Vec3> vertices;
    // Bits 0, 1 and 2 of i choose the signs of x, y and z: 5 gives (h.x, -h.y, h.z).
    for (int i = 0; i < 8; ++i)
        vertices.push_back({i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
    // This order fixes the face indices: dieNumbers lists its numbers by it, and the help button
    // takes index 0 for the book's cover.
    return fromNormals(vertices, {{0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}});
}

Solid Solid::dodecahedron()
{
    const double p = std::numbers::phi, q = 1 / std::numbers::phi;
    std::vector<Vec3> vertices;
    for (int i = 0; i < 8; ++i)
        vertices.push_back({i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0});
    for (double a : {-1.0, 1.0})
        for (double b : {-1.0, 1.0}) {
            vertices.push_back({0, a * q, b * p});
            vertices.push_back({a * q, b * p, 0});
            vertices.push_back({a * p, 0, b * q});
        }
    // Each normal picks out five corners. For (0, φ, 1) they are (±1, 1, 1), (0, 1/φ, φ) and
    // (±1/φ, φ, 0), all with the dot product φ + 1 before normalizing.
    std::vector<Vec3> normals;
    for (double a : {1.0, -1.0})
        for (double b : {1.0, -1.0}) {
            normals.push_back({0, a * p, b});
            normals.push_back({a * p, b, 0});
            normals.push_back({b, 0, a * p});
        }
    return fromNormals(vertices, normals);
}

Camera::Camera(Turn turn, QPointF centre, double scale, double distance)
    : turn_(turn), centre_(centre), scale_(scale), distance_(distance)
{
}

Camera Camera::fitting(Turn turn, const Solid &solid, const QRectF &box, double distance)
{
    // A trial camera at scale 1 is enough, as the outline grows in proportion to the scale. An
    // outline of 2 x 2.5 in a box of 62 x 70 gets min(31, 28) = 28. Perspective can push the
    // outline off the origin, so its centre is subtracted too.
    const QRectF r = Camera(turn, {0, 0}, 1, distance).silhouette(solid).boundingRect();
    const double scale = std::min(box.width() / r.width(), box.height() / r.height());
    return Camera(turn, box.center() - r.center() * scale, scale, distance);
}

QPointF Camera::project(Vec3 model) const
{
    const Vec3 c = toCamera(model);
    // Nearer points spread out: at distance 8, z = 1 gives 8/7 and z = -1 gives 8/9. The distance
    // must exceed every corner's z. Below, y changes sign because pictures count downwards.
    const double f = distance_ > 0 ? distance_ / (distance_ - c.z) : 1.0;
    return {centre_.x() + scale_ * f * c.x, centre_.y() - scale_ * f * c.y};
}

QPolygonF Camera::silhouette(const Solid &solid) const
{
    std::vector<QPointF> points;
    for (const Vec3 &v : solid.vertices)
        points.push_back(project(v));
    // The hull is built by a monotone chain, which needs the points sorted by x, then y.
    std::sort(points.begin(), points.end(), [](QPointF a, QPointF b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    auto turnsLeft = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x()) > 0;
    };
    std::vector<QPointF> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // Drops the last point unless the path bends strictly one way, which also removes
        // duplicates and points along a straight side.
        while (k >= 2 && !turnsLeft(hull[k - 2], hull[k - 1], points[i]))
            --k;
        hull[k++] = points[i];
    }
    // The way back closes the other side; t keeps it from removing points of the first chain.
    for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && !turnsLeft(hull[k - 2], hull[k - 1], points[i - 1]))
            --k;
        hull[k++] = points[i - 1];
    }
    // The walk ends on its starting point, which is left out here.
    hull.resize(k - 1);
    return QPolygonF(QList<QPointF>(hull.begin(), hull.end()));
}

std::vector<FaceView> Camera::faces(const Solid &solid, bool alongEdges) const
{
    // Without perspective the eye stands so far off that the front test hangs practically on the
    // normal's z alone.
    const Vec3 eye{0, 0, distance_ > 0 ? distance_ : 1e9};
    std::vector<std::pair<double, FaceView>> seen;
    for (int i = 0; i < int(solid.faces.size()); ++i) {
        const Solid::Face &face = solid.faces[i];
        FaceView view;
        view.index = i;
        view.normal = toCamera(face.normal);
        const Vec3 centre = toCamera(face.centre);
        // Perspective hides faces that are turned only slightly forward: for the cube at distance
        // 8 this is 8z - 1 > 0, so the normal's z must exceed 0.125.
        view.front = view.normal.dot(eye - centre) > 0;
        for (int c : face.corners)
            view.outline << project(solid.vertices[c]);

        // "Down" on the face: the picture's downwards direction laid into the face, or the edge
        // direction nearest to it.
        const Vec3 n = face.normal;
        const Turn back = [&] { // the inverse turn, a rotation's transpose
            Turn t;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    t.m[r][c] = turn_.m[c][r];
            return t;
        }();
        Vec3 wanted = back * Vec3{0, -1, 0};
        wanted = wanted - n * wanted.dot(n);
        // A face whose normal points straight up or down in the camera's view has no such
        // direction left, so the one away from the viewer is used.
        if (wanted.length() < 1e-6)
            wanted = back * Vec3{0, 0, -1} - n * (back * Vec3{0, 0, -1}).dot(n);
        Vec3 down = wanted.normalized();
        if (alongEdges) {
            // Lower than any dot product here, so the first edge always replaces it. Edges run
            // round the face, hence both directions are tried.
            double best = -2;
            for (size_t k = 0; k < face.corners.size(); ++k) {
                const Vec3 edge = (solid.vertices[face.corners[(k + 1) % face.corners.size()]]
                                   - solid.vertices[face.corners[k]]).normalized();
                for (const Vec3 &candidate : {edge, edge * -1.0})
                    if (candidate.dot(wanted) > best) {
                        best = candidate.dot(wanted);
                        down = candidate;
                    }
            }
        }
        const Vec3 right = n.cross(down);
        QPolygonF local, picture;
        for (auto [x, y] : {std::pair{-1.0, -1.0}, {1.0, -1.0}, {1.0, 1.0}, {-1.0, 1.0}}) {
            local << QPointF(x, y);
            picture << project(face.centre + right * x + down * y);
        }
        // Four point pairs fix a full perspective mapping, so pips shrink with the face's far
        // side.
        QTransform::quadToQuad(local, picture, view.onFace);
        seen.push_back({centre.z, view});
    }
    // Painting in this order lets near faces cover far ones; equal depths keep the solid's face
    // order.
    std::stable_sort(seen.begin(), seen.end(), [](auto &a, auto &b) { return a.first < b.first; });
    std::vector<FaceView> result;
    for (auto &s : seen)
        result.push_back(s.second);
    return result;
}

double lit(Vec3 normal, Vec3 towardsLight, double ambient)
{
    // Faces turned from the light keep the ambient part. With ambient 0.25 and a cosine of 0.5 the
    // result is 0.625.
    return ambient + (1 - ambient) * std::max(0.0, normal.normalized().dot(towardsLight.normalized()));
}

double gleam(Vec3 normal, Vec3 towardsLight, double sharpness)
{
    // The direction halfway between light and viewer, the viewer being taken along z wherever the
    // camera stands. A higher sharpness narrows the spot: a cosine of 0.9 to the power 20 leaves
    // about 0.12.
    const Vec3 half = (towardsLight.normalized() + Vec3{0, 0, 1}).normalized();
    return std::pow(std::max(0.0, normal.normalized().dot(half)), sharpness);
}

} // namespace picgen
