import QtQuick
import QtQuick3D

// The bars of a bars graph drawn from an instance table: each instance
// carries its bar's colour, which tints the material's.
CustomMaterial {
    property TextureInput custex: TextureInput {}
    property int colorStyle: 0
    property color uniformColor: "white"
    property bool isHighlight: false
    property bool transparency: false
    property bool instancing: true
    property real specularBrightness: 0.25
    readonly property real shininess: (1.0 - specularBrightness) * 100.0

    shadingMode: CustomMaterial.Shaded
    vertexShader: "qrc:/shaders/barsinstancingvert"
    fragmentShader: "qrc:/shaders/barsinstancingfrag"
    sourceBlend: transparency ? CustomMaterial.SrcAlpha : CustomMaterial.NoBlend
    destinationBlend: transparency ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
    depthDrawMode: transparency ? Material.OpaquePrePassDepthDraw : Material.OpaqueOnlyDepthDraw
}
