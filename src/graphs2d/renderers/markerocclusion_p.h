#ifndef MARKEROCCLUSION_P_H
#define MARKEROCCLUSION_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtCore/qglobal.h>

#include <vector>

struct MarkerInstance;

// Which markers of a stack of equal opaque squares show at least one pixel.
// Markers are drawn in index order, each over the ones before it; a marker
// covers the pixels whose centres lie inside its square [x, x + size) x
// [y, y + size), in a raster whose pixels are 1 / scale units wide with
// edges on whole multiples of that. A marker is hidden when every pixel it
// may cover is surely covered by later markers; pixel centres within a
// thirty-second of a pixel of an edge count as maybe covered, so that the
// rounding of the rasterizer (down to 5 bits of subpixel precision) cannot
// make a hidden marker show.
namespace MarkerOcclusion {

// How close to an edge, in pixels, a pixel centre counts as maybe covered.
constexpr double EdgeTolerance = 1.0 / 32;

// Sets visible[i] to whether marker i shows; returns how many do. All show
// when the markers spread over too large an area to be tested.
Q_PLOTARA_PRIVATE_EXPORT qsizetype findVisible(const std::vector<MarkerInstance> &markers,
                                               float size, int scale,
                                               std::vector<quint8> &visible);

// The same for markers of another shape (as the marker shader draws it: a
// coverage smoothed over a pixel across its outline) that fill a square of
// size, with their quads pad units beyond it. A marker may cover the
// pixels whose coverage can be above 0, and surely covers those where it is
// 1, wherever within a quarter of a pixel the marker lies. Markers larger
// than 60 pixels all show.
Q_PLOTARA_PRIVATE_EXPORT qsizetype findVisibleShapes(const std::vector<MarkerInstance> &markers,
                                                     float size, float pad, int shape, int scale,
                                                     std::vector<quint8> &visible);

// The signed distance of a point (relative to the marker's centre, y down)
// from the outline of a shape (MarkerShapeKind, not the square) that fills
// a square of half side h; negative inside. The marker shader's own.
Q_PLOTARA_PRIVATE_EXPORT double shapeDistance(int shape, double x, double y, double h);

} // namespace MarkerOcclusion

#endif // MARKEROCCLUSION_P_H
