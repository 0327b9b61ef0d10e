#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QTransform>

#include <functional>
#include <vector>

namespace picgen {

struct Vec3
{
    double x = 0, y = 0, z = 0;

    Vec3 operator+(const Vec3 &o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3 &o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(double k) const { return {x * k, y * k, z * k}; }
    double dot(const Vec3 &o) const { return x * o.x + y * o.y + z * o.z; }
    Vec3 cross(const Vec3 &o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double length() const;
    Vec3 normalized() const;
};

// A rotation, as a 3 x 3 matrix.
struct Turn
{
    double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    Vec3 operator*(const Vec3 &v) const;
    Turn operator*(const Turn &o) const; // o first, then this

    static Turn about(Vec3 axis, double degrees);
    static Turn bringing(Vec3 from, Vec3 to); // the shortest turn taking one direction onto another
};

// A convex solid; each face lists its corners counterclockwise seen from outside.
struct Solid
{
    struct Face
    {
        std::vector<int> corners;
        Vec3 normal;
        Vec3 centre;
    };
    std::vector<Vec3> vertices;
    std::vector<Face> faces;

    // Faces in the order +z (front), -z, +y (top), -y, +x (right), -x; half an edge is 1.
    static Solid cube();
    static Solid box(Vec3 halfSizes);
    // Faces in the order of their normals (0, ±φ, ±1) and their cyclic turns; edges are 2/φ long.
    static Solid dodecahedron();
};

// One face of a solid as the camera sees it.
struct FaceView
{
    int index = 0;
    QPolygonF outline;      // on the picture
    Vec3 normal;            // in camera space: x right, y up, z towards the viewer
    bool front = false;     // turned towards the viewer
    // Face coordinates (origin at the face's centre, x to the right and y downwards on the face,
    // in the solid's units) onto the picture. Set it on a painter to draw pips or figures on the face.
    QTransform onFace;
};

// Places a solid before the camera: a turn, then a projection onto the picture with a little
// perspective (or none, for a distance of 0).
class Camera
{
public:
    Camera(Turn turn, QPointF centre, double scale, double distance = 0);
    // The camera that shows the turned solid as large as fits in `box`, centred in it.
    static Camera fitting(Turn turn, const Solid &solid, const QRectF &box, double distance = 0);

    Vec3 toCamera(Vec3 model) const { return turn_ * model; }
    QPointF project(Vec3 model) const;
    QPolygonF silhouette(const Solid &solid) const; // the convex outline of the projected solid

    // Every face, farthest first. Face axes follow the solid's edges when `alongEdges` (pips line up
    // with a cube's sides), otherwise they keep the picture's upright (figures stay readable).
    std::vector<FaceView> faces(const Solid &solid, bool alongEdges) const;

private:
    Turn turn_;
    QPointF centre_;
    double scale_;
    double distance_;
};

// Lambert shading with a little ambient light, 0..1, for a normal in camera space.
double lit(Vec3 normal, Vec3 towardsLight, double ambient = 0.25);
// The strength of a mirror highlight of the light seen by the viewer, 0..1.
double gleam(Vec3 normal, Vec3 towardsLight, double sharpness);

} // namespace picgen
