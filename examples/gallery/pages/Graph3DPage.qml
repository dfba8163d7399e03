import QtQuick
import Plotara
import PlotaraGallery

// The 3D graph engine: the graph box with its grid, axis labels and titles,
// light and dark, line grid and shader grid, and a polar box. Drag to rotate,
// wheel to zoom.
Rectangle {
    color: "#202020"

    component Box: AxesBox3D {
        id: box
        property string caption
        property int scheme: 1
        property int palette: GraphsTheme.Theme.PlotaraGreen
        width: parent.width / 2
        height: parent.height / 2
        property real gridWidth: 2
        theme: GraphsTheme {
            colorScheme: box.scheme
            theme: box.palette
            labelFont.pointSize: 30
            gridMainWidth: box.gridWidth
        }
        axisX: Value3DAxis { min: 0; max: 10; title: "Distance (km)"; titleVisible: true }
        axisY: Value3DAxis { min: -1; max: 1; segmentCount: 4; title: "Height"; titleVisible: true }
        axisZ: Value3DAxis { min: 0; max: 100; segmentCount: 5; subSegmentCount: 2
                             title: "Time (s)"; titleVisible: true }
        cameraXRotation: 35
        cameraYRotation: 20
        Text {
            text: box.caption
            x: 12; y: 8
            font.pixelSize: 15
            font.bold: true
            color: box.scheme === 2 ? "#e0e0e0" : "#303030"
        }
    }

    Grid {
        anchors.fill: parent
        columns: 2
        Box { caption: "Light theme, grid lines" }
        Box { caption: "Dark theme, shader grid"; scheme: 2; shaderGridEnabled: true; gridWidth: 0.25
              palette: GraphsTheme.Theme.OrangeSeries; cameraXRotation: -40 }
        // An orthographic camera shows a unit of the scene as 100 pixels at
        // zoom 100 in a 640 pixel wide item; zoomed in, the box fills more.
        Box { caption: "Orthographic, from the front"; orthoProjection: true
              cameraXRotation: 0; cameraYRotation: 0; cameraZoomLevel: 120
              palette: GraphsTheme.Theme.BlueSeries }
        // Radial labels stand a fifth of the radius apart with 5 segments, closer
        // than this font is high; 4 segments keep them apart.
        Box { caption: "Polar, dark"; scheme: 2; polar: true; cameraYRotation: 35
              axisZ: Value3DAxis { min: 0; max: 100; segmentCount: 4; subSegmentCount: 2
                                   title: "Time (s)"; titleVisible: true } }
    }
}
