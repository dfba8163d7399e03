import QtQuick
import QtQuick3D

// The wireframe of a surface: the surface's mesh as lines, placed from the
// same height texture.
CustomMaterial {
    property color gridColor: "black"
    property TextureInput height: TextureInput {}
    property vector2d vertices: Qt.vector2d(1, 1)
    property vector2d range: Qt.vector2d(1, 1)
    property real graphHeight: 1

    shadingMode: CustomMaterial.Unshaded
    cullMode: Material.NoCulling
    vertexShader: "qrc:/shaders/surfaceGridvert"
    fragmentShader: "qrc:/shaders/surfaceGridfrag"
}
