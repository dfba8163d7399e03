// Spline series: a smooth curve through its points beside the straight
// line, edits that glide (points and control points animated), several
// widths in the dark scheme, and points that show their selection.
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
            axisX: ValueAxis { max: 10 }
            axisY: ValueAxis { max: 10 }
            theme: GraphsTheme {
                theme: GraphsTheme.Theme.BlueSeries
                colorScheme: panel.dark ? 2 : 1
            }
        }
    }

    component Dot: Rectangle {
        property bool pointSelected
        property color pointColor
        property color pointSelectedColor
        width: pointSelected ? 16 : 10
        height: width
        radius: width / 2
        color: pointSelected ? pointSelectedColor : pointColor
        border.color: "white"
        border.width: 2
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
            text: "A spline through its points, and the straight line"
            LineSeries {
                name: "Straight"
                width: 1
                color: "#a0a0a0"
                XYPoint { x: 1; y: 2 } XYPoint { x: 3; y: 8 } XYPoint { x: 5; y: 3 }
                XYPoint { x: 7; y: 7 } XYPoint { x: 9; y: 1 }
            }
            SplineSeries {
                name: "Spline"
                width: 3
                pointDelegate: Component { Dot {} }
                XYPoint { x: 1; y: 2 } XYPoint { x: 3; y: 8 } XYPoint { x: 5; y: 3 }
                XYPoint { x: 7; y: 7 } XYPoint { x: 9; y: 1 }
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Edits glide: a point moves every second"
            SplineSeries {
                id: gliding
                name: "Gliding"
                width: 3
                pointDelegate: Component { Dot {} }
                GraphTransition {
                    GraphPointAnimation {}
                    SplineControlAnimation {}
                }
                XYPoint { x: 1; y: 5 } XYPoint { x: 2.5; y: 7 } XYPoint { x: 4; y: 4 }
                XYPoint { x: 5.5; y: 6 } XYPoint { x: 7; y: 3 } XYPoint { x: 8.5; y: 6 }
            }
            Timer {
                interval: 1000
                running: true
                repeat: true
                property int next: 0
                onTriggered: {
                    const point = gliding.at(next)
                    gliding.replace(next, point.x, 1.5 + Math.random() * 7)
                    next = (next + 1) % gliding.count
                }
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Widths, dark"
            dark: true
            SplineSeries {
                name: "Width 1"
                width: 1
                XYPoint { x: 0; y: 2 } XYPoint { x: 2; y: 3.5 } XYPoint { x: 4; y: 2.5 }
                XYPoint { x: 6; y: 4 } XYPoint { x: 8; y: 2.5 } XYPoint { x: 10; y: 3.5 }
            }
            SplineSeries {
                name: "Width 3"
                width: 3
                XYPoint { x: 0; y: 4.5 } XYPoint { x: 2; y: 6 } XYPoint { x: 4; y: 5 }
                XYPoint { x: 6; y: 6.5 } XYPoint { x: 8; y: 5 } XYPoint { x: 10; y: 6 }
            }
            SplineSeries {
                name: "Width 6"
                width: 6
                capStyle: Qt.RoundCap
                XYPoint { x: 0; y: 7 } XYPoint { x: 2; y: 8.5 } XYPoint { x: 4; y: 7.5 }
                XYPoint { x: 6; y: 9 } XYPoint { x: 8; y: 7.5 } XYPoint { x: 10; y: 8.5 }
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Selected points (click to select, drag to move)"
            SplineSeries {
                name: "Selectable"
                width: 2
                selectable: true
                draggable: true
                selectedColor: "#e05020"
                pointDelegate: Component { Dot {} }
                XYPoint { x: 1; y: 3 } XYPoint { x: 2.5; y: 6 } XYPoint { x: 4; y: 5 }
                XYPoint { x: 5.5; y: 8 } XYPoint { x: 7; y: 6 } XYPoint { x: 8.5; y: 7 }
                Component.onCompleted: selectPoints([1, 3])
            }
        }
    }
}
