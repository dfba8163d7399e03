import QtQuick
import QtQuick3D

// The box behind a 3D graph's data, with the grid drawn by its shader when
// the graph's shader grid is enabled.
CustomMaterial {
    property TextureInput gridTex: TextureInput {}
    property vector3d scale: Qt.vector3d(1, 1, 1)
    property vector3d margin: Qt.vector3d(0, 0, 0)
    property color gridLineColor: "white"
    property color subgridLineColor: "gray"
    property color baseColor: "black"
    property real gridWidth: 0.25
    property bool polar: false
    property bool xCategory: false
    property bool zCategory: false
    property bool gridVisible: true
    property bool baseVisible: true
    property bool gridOnTop: false

    shadingMode: CustomMaterial.Shaded
    cullMode: Material.NoCulling
    fragmentShader: "qrc:/shaders/backgroundgridfrag"
    sourceBlend: baseVisible ? CustomMaterial.NoBlend : CustomMaterial.SrcAlpha
    destinationBlend: baseVisible ? CustomMaterial.NoBlend : CustomMaterial.OneMinusSrcAlpha
}
