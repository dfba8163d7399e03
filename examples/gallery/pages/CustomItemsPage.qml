import QtQuick
import Plotara
import PlotaraGallery

// Custom items in a 3D graph: meshes and labels placed in data coordinates,
// a volume drawn whole and as slice planes with frames, and the slice view
// opened beside a graph.
Rectangle {
    color: "#202020"

    component Box: AxesBox3D {
        id: box
        property string caption
        width: parent.width / 2
        height: parent.height / 2
        theme: GraphsTheme {
            colorScheme: GraphsTheme.ColorScheme.Dark
            theme: GraphsTheme.Theme.PlotaraGreen
            labelFont.pointSize: 30
        }
        axisX: Value3DAxis { min: 0; max: 10; title: "X"; titleVisible: true }
        axisY: Value3DAxis { min: 0; max: 10; title: "Y"; titleVisible: true }
        axisZ: Value3DAxis { min: 0; max: 10; title: "Z"; titleVisible: true }
        aspectRatio: 2
        cameraXRotation: 30
        cameraYRotation: 25
        Text {
            text: box.caption
            x: 12; y: 8
            font.pixelSize: 15
            font.bold: true
            color: "#e0e0e0"
        }
    }

    Grid {
        anchors.fill: parent
        columns: 2
        Box {
            caption: "Meshes and labels"
            customItemList: [
                Custom3DItem { meshFile: ":/defaultMeshes/sphereMesh"; position: Qt.vector3d(2, 3, 2)
                               scaling: Qt.vector3d(0.15, 0.15, 0.15) },
                Custom3DItem { meshFile: ":/defaultMeshes/pyramidMesh"; position: Qt.vector3d(7, 2, 7)
                               scaling: Qt.vector3d(0.2, 0.2, 0.2) },
                Custom3DItem { meshFile: ":/defaultMeshes/arrowMesh"; position: Qt.vector3d(5, 6, 5)
                               scaling: Qt.vector3d(0.12, 0.3, 0.12)
                               rotation: Qt.quaternion(0.924, 0, 0, 0.383) },
                Custom3DLabel { text: "A fixed label"; position: Qt.vector3d(3, 8, 8)
                                textColor: "white"; backgroundColor: "#3060c0" },
                Custom3DLabel { text: "Facing the camera"; position: Qt.vector3d(7, 5, 2)
                                facingCamera: true; textColor: "black"; backgroundColor: "#f0c040" }
            ]
        }
        Box {
            caption: "A volume"
            customItemList: SampleVolume { position: Qt.vector3d(5, 5, 5)
                                           scaling: Qt.vector3d(0.9, 0.9, 0.9)
                                           alphaMultiplier: 0.06; preserveOpacity: false }
        }
        Box {
            caption: "Its slice planes with frames"
            customItemList: SampleVolume { position: Qt.vector3d(5, 5, 5)
                                           scaling: Qt.vector3d(0.9, 0.9, 0.9)
                                           drawSlices: true; drawSliceFrames: true
                                           sliceFrameColor: "white"
                                           sliceIndexX: 32; sliceIndexY: 20; sliceIndexZ: 40 }
        }
        Item {
            width: parent.width / 2
            height: parent.height / 2
            Box {
                id: sliced
                caption: ""
                anchors.fill: parent
                Component.onCompleted: openSliceView()
            }
            Text {
                text: "The slice view opened"
                x: parent.width * 0.25; y: 8
                font.pixelSize: 15
                font.bold: true
                color: "#e0e0e0"
            }
        }
    }
}
