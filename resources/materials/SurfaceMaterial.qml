import QtQuick
import QtQuick3D

// A surface of a 3D graph. Its mesh holds a vertex per item of the grid
// (position, normal and grid coordinate); new values rewrite the vertices
// and keep the triangles.
CustomMaterial {
    property TextureInput custex: TextureInput {}
    property TextureInput baseColor: TextureInput {}
    property real graphHeight: 1
    property vector2d vertCount: Qt.vector2d(1, 1)
    property real gradientMin: 0
    property real gradientHeight: 1
    property color uniformColor: "white"
    property bool flatShading: false
    property int colorStyle: 0
    property bool flipU: false
    property bool flipV: false
    // The wireframe, drawn over the surface in one pass.
    property bool wireframe: false
    property color gridColor: "black"
    property real specularBrightness: 0.25
    readonly property real shininess: (1.0 - specularBrightness) * 100.0

    shadingMode: CustomMaterial.Shaded
    cullMode: Material.NoCulling
    vertexShader: "qrc:/shaders/surfacevert"
    fragmentShader: "qrc:/shaders/surfacefrag"
}
