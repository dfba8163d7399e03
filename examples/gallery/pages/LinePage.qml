// Line series: monthly figures with point markers and a legend that hides
// and shows them, a live signal that scrolls as samples arrive, line widths
// and caps in the dark scheme with their legend, and 200,000 points in one
// series.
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
                theme: GraphsTheme.Theme.MixSeries
                // Dark is 2 and Light 1 in both Qt 6.4 and later versions.
                colorScheme: panel.dark ? 2 : 1
            }
        }
    }

    // A round marker that shows the point's colour, larger when selected.
    component Dot: Rectangle {
        property bool pointSelected
        property color pointColor
        width: pointSelected ? 14 : 10
        height: width
        radius: width / 2
        color: pointColor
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
            text: "Monthly rainfall (mm)"
            graph.axisX: ValueAxis { min: 0.5; max: 12.5; tickInterval: 1; tickAnchor: 1
                                     gridVisible: false; titleText: "Month" }
            graph.axisY: ValueAxis { max: 120; tickInterval: 20 }
            LineSeries {
                name: "Bergen"
                width: 3
                capStyle: Qt.RoundCap
                pointDelegate: Component { Dot {} }
                XYPoint { x: 1; y: 90 } XYPoint { x: 2; y: 70 } XYPoint { x: 3; y: 75 }
                XYPoint { x: 4; y: 55 } XYPoint { x: 5; y: 50 } XYPoint { x: 6; y: 60 }
                XYPoint { x: 7; y: 75 } XYPoint { x: 8; y: 95 } XYPoint { x: 9; y: 110 }
                XYPoint { x: 10; y: 115 } XYPoint { x: 11; y: 105 } XYPoint { x: 12; y: 100 }
            }
            LineSeries {
                name: "Madrid"
                width: 3
                capStyle: Qt.RoundCap
                pointDelegate: Component { Dot {} }
                XYPoint { x: 1; y: 35 } XYPoint { x: 2; y: 35 } XYPoint { x: 3; y: 25 }
                XYPoint { x: 4; y: 45 } XYPoint { x: 5; y: 50 } XYPoint { x: 6; y: 20 }
                XYPoint { x: 7; y: 10 } XYPoint { x: 8; y: 10 } XYPoint { x: 9; y: 25 }
                XYPoint { x: 10; y: 55 } XYPoint { x: 11; y: 55 } XYPoint { x: 12; y: 45 }
            }
            // Inside the plot area, top centre; a click hides or shows a city.
            Legend { interactive: true; alignment: Qt.AlignTop | Qt.AlignHCenter
                     orientation: Qt.Horizontal }
        }

        Panel {
            id: live
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Live signal, 20 samples a second"
            graph.axisX: ValueAxis { id: time; min: 0; max: 10; tickInterval: 1
                                     titleText: "Seconds" }
            graph.axisY: ValueAxis { min: -1.5; max: 1.5; tickInterval: 0.5; labelDecimals: 1 }
            LineSeries {
                id: signal
                name: "Sensor"
                width: 2
            }
            property real t: 0
            // Ten seconds of samples are shown; older ones go.
            function sample() {
                t += 0.05
                signal.append(t, Math.sin(t * 2.1) * 0.8 + Math.sin(t * 7.3) * 0.3)
                if (signal.count > 200)
                    signal.remove(0)
                time.min = Math.max(0, t - 10)
                time.max = Math.max(10, t)
            }
            Component.onCompleted: {
                for (let i = 0; i < 200; ++i)
                    sample()
            }
            Timer {
                interval: 50
                running: true
                repeat: true
                onTriggered: live.sample()
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Widths and caps, dark"
            dark: true
            graph.axisX: ValueAxis { max: 10 }
            graph.axisY: ValueAxis { max: 10 }
            LineSeries {
                name: "Flat caps, width 8"
                width: 8
                capStyle: Qt.FlatCap
                XYPoint { x: 1; y: 2 } XYPoint { x: 4; y: 4 } XYPoint { x: 6; y: 3 } XYPoint { x: 9; y: 5 }
            }
            LineSeries {
                name: "Round caps, width 8"
                width: 8
                capStyle: Qt.RoundCap
                XYPoint { x: 1; y: 5 } XYPoint { x: 4; y: 7 } XYPoint { x: 6; y: 6 } XYPoint { x: 9; y: 8 }
            }
            LineSeries {
                name: "Hairline"
                width: 0
                XYPoint { x: 1; y: 8.5 } XYPoint { x: 3; y: 9.5 } XYPoint { x: 5; y: 8 }
                XYPoint { x: 7; y: 9.5 } XYPoint { x: 9; y: 9 }
            }
            Legend { alignment: Qt.AlignBottom | Qt.AlignRight }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "200,000 points"
            graph.axisX: ValueAxis { max: 200; tickInterval: 25; titleText: "Thousand samples" }
            graph.axisY: ValueAxis { min: -120; max: 120; tickInterval: 40 }
            LineSeries {
                id: big
                name: "Noise"
                width: 1
                Component.onCompleted: {
                    // A random walk with noise, the same on every run.
                    let s = 1
                    const random = () => { s = (s * 16807) % 2147483647; return s / 2147483647 }
                    let points = []
                    let walk = 0
                    for (let i = 0; i < 200000; ++i) {
                        walk = Math.max(-90, Math.min(90, walk + random() * 2 - 1))
                        points.push(Qt.point(i / 1000, walk + Math.sin(i * 0.0003) * 20
                                             + random() * 8))
                    }
                    big.replace(points)
                }
            }
        }
    }
}
