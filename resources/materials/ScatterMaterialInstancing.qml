import QtQuick
import QtQuick3D

// The items of a scatter series drawn as one instanced model: a range
// gradient is read at each instance's place in it, carried in the instance
// table's custom data.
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
    vertexShader: "qrc:/shaders/scatterinstancingvert"
    fragmentShader: "qrc:/shaders/scatterinstancingfrag"
    sourceBlend: transparency ? CustomMaterial.SrcAlpha : CustomMaterial.NoBlend
    destinationBlend: transparency ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
    depthDrawMode: transparency ? Material.OpaquePrePassDepthDraw : Material.OpaqueOnlyDepthDraw
}
