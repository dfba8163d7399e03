#version 440

// Bars of a bar series: one quad per bar, a little larger than the bar so
// that its antialiased edge fits. Every vertex carries its bar's shape.

layout(location = 0) in vec4 qt_Vertex;
// Position relative to the bar's centre.
layout(location = 1) in vec2 vertexLocal;
layout(location = 2) in vec2 vertexHalfSize;
// Corner radius and border width.
layout(location = 3) in vec2 vertexShape;
layout(location = 4) in vec4 vertexFill;
layout(location = 5) in vec4 vertexBorder;

layout(location = 0) out vec2 local;
layout(location = 1) out vec2 halfSize;
layout(location = 2) out vec2 shape;
layout(location = 3) out vec4 fill;
layout(location = 4) out vec4 border;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    local = vertexLocal;
    halfSize = vertexHalfSize;
    shape = vertexShape;
    fill = vertexFill;
    border = vertexBorder;
    gl_Position = qt_Matrix * qt_Vertex;
}
