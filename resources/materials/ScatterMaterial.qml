import QtQuick
import QtQuick3D

// The items of a scatter graph drawn one model each, and the model that
// draws the selected item of an instanced series.
CustomMaterial {
    property real gradientPos: 0.0
    property TextureInput custex: TextureInput {}
    property int colorStyle: 0
    property color uColor: "white"
    property bool usePoint: false
    property bool transparency: false
    property real specularBrightness: 0.25
    readonly property real shininess: (1.0 - specularBrightness) * 100.0

    shadingMode: CustomMaterial.Shaded
    vertexShader: "qrc:/shaders/scattervert"
    fragmentShader: "qrc:/shaders/scatterfrag"
    sourceBlend: transparency ? CustomMaterial.SrcAlpha : CustomMaterial.NoBlend
    destinationBlend: transparency ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
    depthDrawMode: transparency ? Material.OpaquePrePassDepthDraw : Material.OpaqueOnlyDepthDraw
}
