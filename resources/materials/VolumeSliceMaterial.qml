import QtQuick
import QtQuick3D

// A volume drawn as up to three slice planes.
CustomMaterial {
    property TextureInput textureSampler: TextureInput {}
    property TextureInput colorSampler: TextureInput {}
    property vector3d minBounds: Qt.vector3d(-1, 1, 1)
    property vector3d maxBounds: Qt.vector3d(1, -1, -1)
    property vector3d textureDimensions: Qt.vector3d(1, 1, 1)
    // Columns and rows of Z slices in the texture.
    property vector2d atlasGrid: Qt.vector2d(1, 1)
    property int sampleCount: 3
    property real alphaMultiplier: 1
    property bool preserveOpacity: true
    property bool useOrtho: false
    property bool color8Bit: false
    // Each plane's place, -1..1; below -1 no plane on that axis.
    property vector3d volumeSliceIndices: Qt.vector3d(-2, -2, -2)
    shadingMode: CustomMaterial.Unshaded
    vertexShader: "qrc:/shaders/texture3dvert"
    fragmentShader: "qrc:/shaders/texture3dslicefrag"
    sourceBlend: CustomMaterial.SrcAlpha
    destinationBlend: CustomMaterial.OneMinusSrcAlpha
}
