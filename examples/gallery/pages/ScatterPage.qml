// Scatter series: two clusters with the default markers and some points
// selected, markers made from a delegate that scale with a value, a spiral
// of 240 points in the dark scheme, and measurements with a fitted line.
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
                theme: GraphsTheme.Theme.MixSeries
                colorScheme: panel.dark ? 2 : 1
                borderColors: panel.dark ? ["#202020"] : ["#ffffff"]
                borderWidth: 2
            }
        }
    }

    // Deterministic scatter: n points around (cx, cy).
    function cluster(series, n, cx, cy, spread, seed) {
        let s = seed
        const random = () => { s = (s * 16807) % 2147483647; return s / 2147483647 }
        for (let i = 0; i < n; ++i) {
            const angle = random() * Math.PI * 2
            const radius = Math.sqrt(random()) * spread
            series.append(cx + Math.cos(angle) * radius, cy + Math.sin(angle) * radius * 0.8)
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
            text: "Two clusters, three points selected"
            ScatterSeries {
                id: first
                name: "First"
                selectable: true
                Component.onCompleted: {
                    page.cluster(first, 40, 3, 6.5, 2.2, 7)
                    selectPoints([4, 11, 23])
                }
            }
            ScatterSeries {
                id: second
                name: "Second"
                selectable: true
                Component.onCompleted: page.cluster(second, 40, 7, 3.5, 2.2, 11)
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Markers from a delegate, sized by value"
            ScatterSeries {
                id: bubbles
                name: "Bubbles"
                pointDelegate: Component {
                    Rectangle {
                        property real pointValueY
                        property color pointColor
                        width: 8 + pointValueY * 3
                        height: width
                        radius: width / 2
                        color: Qt.rgba(pointColor.r, pointColor.g, pointColor.b, 0.6)
                        border.color: pointColor
                        border.width: 2
                    }
                }
                Component.onCompleted: {
                    for (let i = 0; i < 12; ++i)
                        append(0.8 + i * 0.75, 1 + (Math.sin(i * 1.3) + 1) * 4)
                }
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "A spiral of 240 points, dark"
            dark: true
            ScatterSeries {
                id: spiral
                name: "Spiral"
                Component.onCompleted: {
                    let s = 3
                    const random = () => { s = (s * 16807) % 2147483647; return s / 2147483647 }
                    for (let i = 0; i < 240; ++i) {
                        const t = i / 240
                        const angle = t * Math.PI * 3 + (i % 2) * Math.PI
                        const radius = 0.4 + t * 4.1 + (random() - 0.5) * 0.4
                        spiral.append(5 + Math.cos(angle) * radius, 5 + Math.sin(angle) * radius * 0.9)
                    }
                }
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Measurements and a fitted line"
            ScatterSeries {
                id: measured
                name: "Measured"
                Component.onCompleted: {
                    let s = 5
                    for (let i = 0; i < 25; ++i) {
                        s = (s * 16807) % 2147483647
                        const x = 0.5 + i * 0.38
                        measured.append(x, 1 + x * 0.8 + (s / 2147483647 - 0.5) * 1.6)
                    }
                }
            }
            LineSeries {
                name: "Fit"
                width: 2
                XYPoint { x: 0; y: 1 } XYPoint { x: 10; y: 9 }
            }
        }
    }
}
