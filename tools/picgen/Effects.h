#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace picgen {

// Every picture is drawn twice: at its own size (scale 1) and with twice as many pixels each
// way (scale 2) for screens that show windows enlarged. A picture is made `scale` times its
// size in pixels and carries the scale as its device pixel ratio, so painters on it draw in the
// picture's own units and both sizes come out of one drawing. Distances in pixels (a blur's
// radius) are given in those units too.

// An opaque picture of `width` x `height` units, filled with `ground`.
QImage canvas(int width, int height, int scale, const QColor &ground, QImage::Format format = QImage::Format_RGB32);

// A blank picture with an alpha channel, ready to be painted and laid over another.
QImage layer(int width, int height, int scale);

// An opaque picture whose ground shades from `inner` at `centre` to `outer` at `radius` and beyond,
// as a lamp lights a table.
QImage litGround(int width, int height, int scale, QPointF centre, double radius, const QColor &inner,
                 const QColor &outer);

// A soft blur (three box passes, close to a Gaussian) of a picture with an alpha channel.
QImage blurred(const QImage &picture, int radius);

// Fine grain, as a camera's sensor leaves it; the same seed gives the same grain.
void addGrain(QImage &picture, int strength, unsigned seed);

// A shadow of `shape` in `colour`, blurred by `blur` pixels, laid onto what `p` paints on.
void paintSoftShadow(QPainter &p, const QPainterPath &shape, const QColor &colour, int blur);

// A font that must be on the machine: drawing with a stand-in would make other pictures
// than the ones we mean, so a missing font stops the generator.
QFont requiredFont(const QString &family, int pixelSize, bool bold);

// A shape scaled and moved to fill `box`, keeping its proportions unless `stretch`.
QPainterPath fitted(const QPainterPath &shape, const QRectF &box, bool stretch = false);
// The outline of a text, fitted to `box`.
QPainterPath textFilling(const QString &text, const QFont &font, const QRectF &box, bool stretch = false);

// A colour between two, t from 0 to 1.
QColor mix(const QColor &a, const QColor &b, double t);

} // namespace picgen
