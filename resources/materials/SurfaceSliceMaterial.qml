import QtQuick
import QtQuick3D

// A series' profile in the slice view: a flat band coloured by the box's
// height through the series' gradient.
CustomMaterial {
    property bool isColumn: false
    property TextureInput custex: TextureInput {}

    shadingMode: CustomMaterial.Shaded
    cullMode: Material.NoCulling
    vertexShader: "qrc:/shaders/surfaceSlicevert"
    fragmentShader: "qrc:/shaders/rangegradientfrag"
}
