// Built-in marker shapes: every shape at three sizes, with borders of their
// own and the theme's, markers on lines, and 20,000 small circles.
import QtQuick
import Plotara

Item {
    id: page
    anchors.fill: parent

    readonly property var shapes: [
        { name: "Default", shape: XYSeries.MarkerShape.Default },
        { name: "Circle", shape: XYSeries.MarkerShape.Circle },
        { name: "Square", shape: XYSeries.MarkerShape.Square },
        { name: "Diamond", shape: XYSeries.MarkerShape.Diamond },
        { name: "Triangle", shape: XYSeries.MarkerShape.Triangle },
        { name: "Cross", shape: XYSeries.MarkerShape.Cross },
        { name: "Plus", shape: XYSeries.MarkerShape.Plus }
    ]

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
            id: sizes
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Every shape at sizes 8, 14 and 20"
            graph.axisX: ValueAxis { min: -0.5; max: 6.5; tickInterval: 1; gridVisible: false
                                     labelsVisible: false }
            graph.axisY: ValueAxis { min: 0; max: 4; tickInterval: 1; labelsVisible: false }
            Component.onCompleted: {
                for (let i = 0; i < page.shapes.length; ++i) {
                    for (let row = 0; row < 3; ++row) {
                        const series = Qt.createQmlObject("import Plotara; ScatterSeries {}",
                                                          sizes.graph)
                        series.markerShape = page.shapes[i].shape
                        series.markerSize = 8 + 6 * row
                        series.markerBorderWidth = 0
                        series.color = ["#d0402c", "#2c7bd0", "#2ca05a"][row]
                        series.append(i, row + 1)
                        sizes.graph.addSeries(series)
                    }
                }
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Borders: their own, and the theme's"
            graph.axisX: ValueAxis { max: 10; labelsVisible: false }
            graph.axisY: ValueAxis { max: 10.5; labelsVisible: false }
            graph.theme: GraphsTheme { theme: GraphsTheme.Theme.MixSeries; colorScheme: GraphsTheme.ColorScheme.Light
                                       borderColors: ["#202020"]; borderWidth: 2 }
            ScatterSeries {
                name: "A border of its own"
                color: "#d0402c"; markerShape: XYSeries.MarkerShape.Circle; markerSize: 26
                markerBorderWidth: 3; markerBorderColor: "#f0a0a0"
                XYPoint { x: 2; y: 7 } XYPoint { x: 5; y: 7 } XYPoint { x: 8; y: 7 }
            }
            ScatterSeries {
                name: "The theme's border"
                color: "#f0c020"; markerShape: XYSeries.MarkerShape.Diamond; markerSize: 26
                XYPoint { x: 2; y: 4 } XYPoint { x: 5; y: 4 } XYPoint { x: 8; y: 4 }
            }
            ScatterSeries {
                name: "No border"
                color: "#2c7bd0"; markerShape: XYSeries.MarkerShape.Triangle; markerSize: 26
                markerBorderWidth: 0
                XYPoint { x: 2; y: 1.5 } XYPoint { x: 5; y: 1.5 } XYPoint { x: 8; y: 1.5 }
            }
            Legend { orientation: Qt.Horizontal; alignment: Qt.AlignTop | Qt.AlignHCenter
                     markerSize: 14 }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Markers on lines and splines"
            graph.axisX: ValueAxis { max: 10 }
            graph.axisY: ValueAxis { max: 12 }
            LineSeries {
                name: "Squares"
                width: 2; markerShape: XYSeries.MarkerShape.Square; markerSize: 9
                XYPoint { x: 0; y: 2 } XYPoint { x: 2; y: 4 } XYPoint { x: 4; y: 3 }
                XYPoint { x: 6; y: 6 } XYPoint { x: 8; y: 5 } XYPoint { x: 10; y: 7 }
            }
            SplineSeries {
                name: "Circles"
                width: 2; markerShape: XYSeries.MarkerShape.Circle; markerSize: 10
                XYPoint { x: 0; y: 8 } XYPoint { x: 2.5; y: 9 } XYPoint { x: 5; y: 6.5 }
                XYPoint { x: 7.5; y: 8.5 } XYPoint { x: 10; y: 9.5 }
            }
            LineSeries {
                name: "Crosses"
                width: 1; markerShape: XYSeries.MarkerShape.Cross; markerSize: 10
                XYPoint { x: 0; y: 0.5 } XYPoint { x: 3; y: 1.5 } XYPoint { x: 6; y: 1 }
                XYPoint { x: 9; y: 2.5 }
            }
            Legend { orientation: Qt.Horizontal; alignment: Qt.AlignTop | Qt.AlignHCenter }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "20,000 circles of size 4"
            graph.axisX: ValueAxis { min: -4; max: 4 }
            graph.axisY: ValueAxis { min: -4; max: 4 }
            ScatterSeries {
                id: cloud
                markerShape: XYSeries.MarkerShape.Circle
                markerSize: 4
                markerBorderWidth: 0
                Component.onCompleted: {
                    // Two normal clouds, the same on every run.
                    let s = 7
                    const random = () => { s = (s * 16807) % 2147483647; return s / 2147483647 }
                    const gauss = () => Math.sqrt(-2 * Math.log(random() + 1e-12))
                                        * Math.cos(2 * Math.PI * random())
                    let points = []
                    for (let i = 0; i < 20000; ++i) {
                        const centre = i % 2 ? 1.2 : -1.2
                        points.push(Qt.point(centre + gauss() * 0.8, centre * 0.5 + gauss() * 0.9))
                    }
                    cloud.replace(points)
                }
            }
        }
    }

    // The shapes' names under their columns of the first panel (the
    // repeater lives beside its texts, as it stacks them).
    Item {
        parent: sizes.graph
        anchors.fill: parent
        Repeater {
            model: page.shapes
            delegate: Text {
                required property var modelData
                required property int index
                x: sizes.graph.plotArea.x + (index + 0.5) / 7 * sizes.graph.plotArea.width - width / 2
                y: sizes.graph.plotArea.y + sizes.graph.plotArea.height + 6
                text: modelData.name
                font.pixelSize: 11
                color: "#505050"
            }
        }
    }
}
