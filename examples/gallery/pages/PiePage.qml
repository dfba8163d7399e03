// Pie series: a pie with its labels inside, a donut with one slice
// exploded and its labels outside on arms, a half donut, and a pie inside a
// ring, in light and dark themes.
import QtQuick
import Plotara

Item {
    id: page
    anchors.fill: parent

    component Panel: Item {
        id: panel
        property alias text: caption.text
        property bool dark: false
        property alias themeName: graphTheme.theme
        // Series declared in a panel go to its view.
        default property alias series: view.seriesList

        Rectangle {
            anchors.fill: parent
            color: graphTheme.backgroundColor
        }

        Text {
            id: caption
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
            horizontalAlignment: Text.AlignHCenter
            font.bold: true
            font.pixelSize: 15
            color: panel.dark ? "#e0e0e0" : "#303030"
        }

        GraphsView {
            id: view
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                      top: caption.bottom; topMargin: 4 }
            theme: GraphsTheme {
                id: graphTheme
                // Dark is 2 and Light 1, both in the theme's own ColorScheme
                // of Qt 6.4 and in Qt.ColorScheme of later versions.
                colorScheme: panel.dark ? 2 : 1
            }
        }
    }

    component InsideSlice: PieSlice {
        labelVisible: true
        labelPosition: PieSlice.LabelPosition.InsideHorizontal
        labelFont.pixelSize: 13
    }

    component OutsideSlice: PieSlice {
        labelVisible: true
        labelColor: "#d8d8d8"
        labelFont.pixelSize: 13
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
            text: "Electricity by source"
            themeName: GraphsTheme.Theme.MixSeries
            PieSeries {
                size: 0.85
                InsideSlice { label: "Solar"; value: 31 }
                InsideSlice { label: "Wind"; value: 24 }
                InsideSlice { label: "Hydro"; value: 18 }
                InsideSlice { label: "Gas"; value: 15 }
                InsideSlice { label: "Coal"; value: 12 }
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Browser engines"
            dark: true
            themeName: GraphsTheme.Theme.MixSeries
            PieSeries {
                size: 0.62
                holeSize: 0.55
                OutsideSlice { label: "Blink 66%"; value: 66 }
                OutsideSlice { label: "WebKit 19%"; value: 19; exploded: true
                               explodeDistanceFactor: 0.12 }
                OutsideSlice { label: "Gecko 11%"; value: 11 }
                OutsideSlice { label: "Other 4%"; value: 4 }
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Seats by party (half donut)"
            dark: true
            themeName: GraphsTheme.Theme.OrangeSeries
            PieSeries {
                verticalPosition: 0.78
                size: 1.0
                holeSize: 0.45
                startAngle: -90
                endAngle: 90
                InsideSlice { label: "112"; value: 112; labelPosition: PieSlice.LabelPosition.InsideTangential }
                InsideSlice { label: "86"; value: 86; labelPosition: PieSlice.LabelPosition.InsideTangential }
                InsideSlice { label: "54"; value: 54; labelPosition: PieSlice.LabelPosition.InsideTangential }
                InsideSlice { label: "31"; value: 31; labelPosition: PieSlice.LabelPosition.InsideTangential }
                InsideSlice { label: "17"; value: 17; labelPosition: PieSlice.LabelPosition.InsideTangential }
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Budget and its largest item"
            themeName: GraphsTheme.Theme.BlueSeries
            PieSeries {
                size: 0.85
                holeSize: 0.62
                InsideSlice { label: "Housing"; value: 38 }
                InsideSlice { label: "Food"; value: 21 }
                InsideSlice { label: "Travel"; value: 16 }
                InsideSlice { label: "Savings"; value: 15 }
                InsideSlice { label: "Other"; value: 10 }
            }
            PieSeries {
                size: 0.48
                InsideSlice { label: "Rent"; value: 29; color: "#1f4e79" }
                InsideSlice { label: "Utilities"; value: 9; color: "#9dc3e6"; labelColor: "#1f4e79" }
            }
        }
    }
}
