#version 440

// Geometry in one colour whose edges fade out: each vertex carries the
// fraction of the colour it shows, 1 inside and 0 a pixel beyond the edge.

layout(location = 0) in vec4 vertexCoord;
layout(location = 1) in float vertexCoverage;
layout(location = 0) out float coverage;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    vec4 color;
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    coverage = vertexCoverage;
    gl_Position = qt_Matrix * vertexCoord;
}
