#ifndef MESHSHAPES_H
#define MESHSHAPES_H

#include "meshbuilder.h"

// The shapes of the default meshes, in the unit frame the graphs scale them
// in: centred on the origin, y up, filling -1..1 on every axis unless noted.
// A bar graph centres a bar at its half height and scales y by it, so the
// bar's foot is the mesh's bottom at y = -1; bars drawn above a floor leave
// that face out, Bottom::Closed adds it.
namespace MeshShapes {

enum class Bottom { Open, Closed };

MeshBuilder box(Bottom bottom);
// A box with its top and vertical edges chamfered.
MeshBuilder bevelBox(Bottom bottom);
// Square base at y = -1, apex at (0, 1, 0).
MeshBuilder pyramid(Bottom bottom);
// Round base of radius 1 at y = -1, apex at (0, 1, 0).
MeshBuilder cone(Bottom bottom);
MeshBuilder cylinder(Bottom bottom);
MeshBuilder sphere();
// A sphere of triangles of about equal size: an icosahedron (20 triangles,
// 12 positions) split into four subdivisions times, its vertices at radius.
MeshBuilder icosphere(int subdivisions, float radius);
// A regular tetrahedron inside the unit sphere, apex up: the cheapest
// closed marker, the same size as the sphere.
MeshBuilder tetrahedron();
// Shaft and head along +y, from y = -1 to the tip at y = 1; narrower than 1.
MeshBuilder arrow();
// Flat shapes in the xy plane facing +z, for points turned to the camera.
MeshBuilder octagon();
MeshBuilder plane();
// The graph box: the floor at y = -1 and the walls at x = -1 and z = 1,
// their fronts inside the box. The graph turns it so these walls stay behind
// the data as the camera moves.
MeshBuilder background(bool withFloor);

} // namespace MeshShapes

#endif // MESHSHAPES_H
