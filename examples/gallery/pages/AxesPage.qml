// The 2D axes: value axes, a date-time axis and a category axis, each in
// the light and the dark colour scheme.
import QtQuick
import Plotara

Item {
    id: page
    anchors.fill: parent

    component Panel: Item {
        id: panel
        property alias graph: view
        property alias text: caption.text
        property bool dark: false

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
                // Dark is 2 and Light 1, both in the theme's own ColorScheme
                // of Qt 6.4 and in Qt.ColorScheme of later versions.
                colorScheme: panel.dark ? 2 : 1
            }
        }

        Rectangle {
            anchors.fill: parent
            z: -1
            color: view.theme.backgroundColor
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
            text: "Value axes"
            graph.axisX: ValueAxis {
                min: -5
                max: 5
                subTickCount: 1
                titleText: "Offset (mm)"
            }
            graph.axisY: ValueAxis {
                max: 1
                tickInterval: 0.25
                labelDecimals: 2
                titleText: "Share"
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Value axes, dark, with shadows"
            dark: true
            graph.shadowEnabled: true
            graph.shadowXOffset: 1
            graph.shadowYOffset: 1
            graph.shadowColor: "#80000000"
            graph.axisX: ValueAxis {
                max: 1000
                titleText: "Requests"
            }
            graph.axisY: ValueAxis {
                min: 0.001
                max: 0.005
                tickInterval: 0.001
                labelFormat: "e"
                labelDecimals: 1
                subTickCount: 4
                titleText: "Latency (s)"
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Date-time axis"
            graph.axisX: DateTimeAxis {
                min: new Date(2024, 0, 15, 0, 0)
                max: new Date(2024, 0, 16, 0, 0)
                tickInterval: 8
                subTickCount: 2
                labelFormat: "hh:mm"
                titleText: "15 January 2024"
            }
            graph.axisY: ValueAxis {
                min: -10
                max: 30
                tickInterval: 10
                titleText: "°C"
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Category axis, dark"
            dark: true
            graph.axisX: BarCategoryAxis {
                categories: ["North", "East", "South", "West"]
                subGridVisible: false
                titleText: "Region"
            }
            graph.axisY: ValueAxis {
                max: 120
                tickInterval: 20
                titleText: "Units"
            }
        }
    }
}
