import QtQuick
import QtQuick3D

// The wireframe of a surface: the surface's vertices joined by lines.
CustomMaterial {
    property color gridColor: "black"
    property real graphHeight: 1

    shadingMode: CustomMaterial.Unshaded
    cullMode: Material.NoCulling
    vertexShader: "qrc:/shaders/surfaceGridvert"
    fragmentShader: "qrc:/shaders/surfaceGridfrag"
}
