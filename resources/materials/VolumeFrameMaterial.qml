import QtQuick
import QtQuick3D

// The frame around one slice plane of a volume.
CustomMaterial {
    property color color: "black"
    // Inside these extents (-1..1 of the plane) the frame is open.
    property vector2d sliceFrameWidth: Qt.vector2d(0.98, 0.98)

    shadingMode: CustomMaterial.Unshaded
    cullMode: Material.NoCulling
    vertexShader: "qrc:/shaders/positionvert"
    fragmentShader: "qrc:/shaders/3dsliceframesfrag"
}
