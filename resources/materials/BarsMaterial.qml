import QtQuick
import QtQuick3D

// The bars of a bars graph, one model per bar: a colour, or a gradient along
// the bar (object gradient) or along the graph's height (range gradient).
CustomMaterial {
    property TextureInput custex: TextureInput {}
    property int colorStyle: 0
    property color uniformColor: "white"
    property bool isHighlight: false
    property bool transparency: false
    property real specularBrightness: 0.25
    readonly property real shininess: (1.0 - specularBrightness) * 100.0

    shadingMode: CustomMaterial.Shaded
    vertexShader: "qrc:/shaders/objectgradientvert"
    fragmentShader: "qrc:/shaders/barsfrag"
    sourceBlend: transparency ? CustomMaterial.SrcAlpha : CustomMaterial.NoBlend
    destinationBlend: transparency ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
    depthDrawMode: transparency ? Material.OpaquePrePassDepthDraw : Material.OpaqueOnlyDepthDraw
}
