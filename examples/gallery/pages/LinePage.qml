// Line series: a few series over value axes, one with point markers, and a
// live signal that scrolls as new samples arrive.
import QtQuick
import Plotara

Item {
    id: page
    anchors.fill: parent

    component Panel: Item {
        id: panel
        property alias graph: view
        default property alias series: view.seriesList
        property alias text: caption.text
        property bool dark: false

        Rectangle {
            anchors.fill: parent
            color: view.theme.backgroundColor
        }
        Text {
            id: caption
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
            horizontalAlignment: Text.AlignHCenter
            font.bold: true
            font.pixelSize: 14
            color: panel.dark ? "#e0e0e0" : "#303030"
        }
        GraphsView {
            id: view
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                      top: caption.bottom; topMargin: 4 }
            marginTop: 16
            marginRight: 24
            marginLeft: 28
            marginBottom: 24
            theme: GraphsTheme {
                colorScheme: panel.dark ? 2 : 1
            }
        }
    }

    Grid {
        id: grid
        anchors.fill: parent
        columns: 2
        readonly property real cellWidth: width / columns
        readonly property real cellHeight: height / 2

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Monthly rainfall"
            graph.axisX: ValueAxis { min: 1; max: 12; tickInterval: 1; titleText: "Month" }
            graph.axisY: ValueAxis { max: 120; tickInterval: 20; titleText: "mm" }
            LineSeries {
                name: "Bergen"
                width: 3
                capStyle: Qt.RoundCap
                XYPoint { x: 1; y: 90 } XYPoint { x: 2; y: 70 } XYPoint { x: 3; y: 75 }
                XYPoint { x: 4; y: 55 } XYPoint { x: 5; y: 50 } XYPoint { x: 6; y: 60 }
                XYPoint { x: 7; y: 75 } XYPoint { x: 8; y: 95 } XYPoint { x: 9; y: 110 }
                XYPoint { x: 10; y: 115 } XYPoint { x: 11; y: 105 } XYPoint { x: 12; y: 100 }
            }
            LineSeries {
                name: "Madrid"
                XYPoint { x: 1; y: 35 } XYPoint { x: 2; y: 35 } XYPoint { x: 3; y: 25 }
                XYPoint { x: 4; y: 45 } XYPoint { x: 5; y: 50 } XYPoint { x: 6; y: 20 }
                XYPoint { x: 7; y: 10 } XYPoint { x: 8; y: 10 } XYPoint { x: 9; y: 25 }
                XYPoint { x: 10; y: 55 } XYPoint { x: 11; y: 55 } XYPoint { x: 12; y: 45 }
            }
        }
    }
}
