// Logarithmic axes: growth over six decades, a power law on two log axes
// with a base of 2, bars on a log axis, and values at or below zero left
// out of the drawing.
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
            color: "#303030"
        }
        GraphsView {
            id: view
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                      top: caption.bottom; topMargin: 4 }
            marginTop: 16
            marginRight: 24
            marginLeft: 28
            marginBottom: 24
            theme: GraphsTheme { theme: GraphsTheme.Theme.MixSeries; colorScheme: GraphsTheme.ColorScheme.Light }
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
            text: "Growth over six decades"
            graph.axisX: ValueAxis { max: 30; tickInterval: 5; titleText: "Days" }
            graph.axisY: LogValueAxis { min: 1; max: 1e6; labelFormat: "f"; titleText: "Cells" }
            graph.toolTip.enabled: true
            LineSeries {
                id: growth
                name: "Culture"
                width: 2
                markerShape: XYSeries.MarkerShape.Circle
                markerSize: 7
                Component.onCompleted: {
                    for (let day = 0; day <= 30; day += 1.5)
                        growth.append(day, 2 * Math.pow(10, day / 5.5) / (1 + Math.pow(10, (day - 34) / 5)))
                }
            }
            Legend { alignment: Qt.AlignTop | Qt.AlignLeft }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Power laws, both axes base 2"
            graph.axisX: LogValueAxis { min: 1; max: 256; base: 2; titleText: "n" }
            graph.axisY: LogValueAxis { min: 0.25; max: 65536; base: 2; labelFormat: "g" }
            LineSeries {
                name: "n²"
                width: 2
                XYPoint { x: 1; y: 1 } XYPoint { x: 256; y: 65536 }
            }
            LineSeries {
                name: "n log₂ n"
                width: 2
                Component.onCompleted: {
                    for (let n = 1; n <= 256; n *= 1.25)
                        append(n, Math.max(0.25, n * Math.log2(n)))
                }
            }
            ScatterSeries {
                name: "Measured"
                markerShape: XYSeries.MarkerShape.Diamond
                markerSize: 10
                XYPoint { x: 2; y: 3 } XYPoint { x: 8; y: 70 } XYPoint { x: 32; y: 900 }
                XYPoint { x: 128; y: 17000 }
            }
            Legend { alignment: Qt.AlignTop | Qt.AlignLeft }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Bars on a log axis"
            graph.axisX: BarCategoryAxis { categories: ["Mouse", "Cat", "Dog", "Horse", "Whale"] }
            graph.axisY: LogValueAxis { min: 0.01; max: 1e6; titleText: "Mass (kg)" }
            BarSeries {
                BarSet { label: "Mass"; values: [0.02, 4, 30, 500, 150000] }
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Values at or below zero are left out"
            graph.axisX: ValueAxis { min: -5; max: 5 }
            graph.axisY: LogValueAxis { min: 0.1; max: 100 }
            LineSeries {
                id: sine
                name: "10 sin(x) + 1"
                width: 2
                Component.onCompleted: {
                    for (let x = -5; x <= 5; x += 0.05)
                        sine.append(x, 10 * Math.sin(x) + 1)
                }
            }
            Legend { alignment: Qt.AlignBottom | Qt.AlignRight }
        }
    }
}
