// Bar series over a category axis: grouped, stacked, stacked to 100 % and
// horizontal bars, with value labels, borders, a selected bar and a legend
// of each series' sets.
import QtQuick
import Plotara

Item {
    id: page
    anchors.fill: parent

    readonly property var quarters: ["Q1", "Q2", "Q3", "Q4"]

    component Panel: Item {
        id: panel
        property alias graph: view
        property alias text: caption.text
        // Light is 1, both in the theme's own ColorScheme of Qt 6.4 and in
        // Qt.ColorScheme of later versions.
        property int scheme: 1

        Rectangle {
            anchors.fill: parent
            color: view.theme.backgroundColor
        }

        Text {
            id: caption
            anchors { left: parent.left; top: parent.top; leftMargin: 16; topMargin: 8 }
            font.bold: true
            font.pixelSize: 14
            color: "#303030"
        }

        // The series' sets, in their colours, beside the caption.
        Legend {
            view: view
            orientation: Qt.Horizontal
            anchors { right: parent.right; rightMargin: 24; verticalCenter: caption.verticalCenter }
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
                colorScheme: panel.scheme
                theme: GraphsTheme.Theme.MixSeries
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
            text: "Grouped"
            graph.axisX: BarCategoryAxis { categories: page.quarters; titleText: "Quarter" }
            graph.axisY: ValueAxis { max: 40; tickInterval: 10; titleText: "Units" }
            graph.seriesList: BarSeries {
                id: grouped
                barWidth: 0.8
                labelsVisible: true
                labelsPosition: BarSeries.LabelsPosition.InsideEnd
                labelsPrecision: 0
                labelsMargin: 2
                BarSet { label: "North"; values: [12, 25, 31, 18] }
                BarSet { label: "South"; values: [8, 14, 22, 36] }
                BarSet { label: "West"; values: [20, 17, 9, 27] }
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Stacked, one bar selected"
            graph.axisX: BarCategoryAxis { categories: page.quarters; titleText: "Quarter" }
            graph.axisY: ValueAxis { max: 100; tickInterval: 20; titleText: "Units" }
            graph.seriesList: BarSeries {
                id: stacked
                barsType: BarSeries.BarsType.Stacked
                barWidth: 0.6
                selectable: true
                labelsVisible: true
                labelsPrecision: 0
                BarSet { label: "North"; values: [12, 25, 31, 18] }
                BarSet {
                    label: "South"
                    values: [8, 14, 22, 36]
                    selectedColor: "#303030"
                    Component.onCompleted: selectBar(2)
                }
                BarSet { label: "West"; values: [20, 17, 9, 27] }
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Stacked to 100 %"
            graph.axisX: BarCategoryAxis { categories: page.quarters; titleText: "Quarter" }
            graph.axisY: ValueAxis { max: 100; tickInterval: 25; titleText: "Share (%)" }
            graph.seriesList: BarSeries {
                id: percent
                barsType: BarSeries.BarsType.StackedPercent
                barWidth: 0.6
                labelsVisible: true
                labelsPrecision: 0
                BarSet { label: "North"; values: [12, 25, 31, 18]; borderWidth: 2; borderColor: "white" }
                BarSet { label: "South"; values: [8, 14, 22, 36]; borderWidth: 2; borderColor: "white" }
                BarSet { label: "West"; values: [20, 17, 9, 27]; borderWidth: 2; borderColor: "white" }
            }
        }

        Panel {
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Horizontal"
            graph.orientation: Qt.Horizontal
            graph.axisX: BarCategoryAxis { categories: page.quarters; titleText: "Quarter" }
            graph.axisY: ValueAxis { max: 40; tickInterval: 10; titleText: "Units" }
            graph.seriesList: BarSeries {
                id: horizontal
                barWidth: 0.7
                labelsVisible: true
                labelsPosition: BarSeries.LabelsPosition.OutsideEnd
                labelsPrecision: 0
                labelsMargin: 4
                BarSet { label: "North"; values: [12, 25, 31, 18]; labelColor: "#303030" }
                BarSet { label: "South"; values: [8, 14, 22, 36]; labelColor: "#303030" }
            }
        }
    }
}
