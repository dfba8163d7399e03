// Area series: three stacked areas, each filled between the running total
// below it and the one above, and a band between two spline series around
// a line, in the light and the dark theme.
import QtQuick
import Plotara

Item {
    id: page
    anchors.fill: parent

    // Monthly values of the three layers, stacked bottom to top.
    readonly property var layers: [
        [3.0, 3.6, 4.4, 5.0, 5.9, 6.5, 7.0, 6.8, 6.1, 5.4, 4.7, 4.0],
        [2.0, 2.3, 2.4, 2.9, 3.3, 3.9, 4.1, 4.3, 3.8, 3.4, 3.0, 2.5],
        [1.2, 1.4, 1.7, 1.8, 2.3, 2.6, 3.1, 3.0, 2.8, 2.3, 1.9, 1.6]
    ]
    // The running totals: the upper boundary of each layer.
    LineSeries { id: total1 }
    LineSeries { id: total2 }
    LineSeries { id: total3 }

    // A measured value with the lowest and highest reading around it.
    readonly property var mean: [12, 13.5, 15, 17.5, 21, 24, 26, 25.5, 22, 18, 14.5, 12.5]
    readonly property var spread: [2.5, 2.8, 3.5, 3.2, 3.8, 4.2, 3.6, 3.9, 3.1, 2.9, 2.6, 2.4]
    SplineSeries { id: lowest }
    SplineSeries { id: highest }

    Component.onCompleted: {
        const totals = [total1, total2, total3]
        for (let month = 0; month < 12; ++month) {
            let sum = 0
            for (let layer = 0; layer < 3; ++layer) {
                sum += layers[layer][month]
                totals[layer].append(month, sum)
            }
            lowest.append(month, mean[month] - spread[month])
            highest.append(month, mean[month] + spread[month])
        }
    }

    component Panel: Item {
        id: panel
        property alias text: caption.text
        property bool dark: false
        property alias graph: view
        // Series (and a legend) declared in a panel go to its view.
        default property alias series: view.seriesList

        Rectangle {
            anchors.fill: parent
            color: view.theme.backgroundColor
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
            marginRight: 30
            theme: GraphsTheme {
                // Dark is 2 and Light 1, both in the theme's own ColorScheme
                // of Qt 6.4 and in Qt.ColorScheme of later versions.
                colorScheme: panel.dark ? 2 : 1
                theme: GraphsTheme.Theme.MixSeries
            }
        }
    }

    Column {
        anchors.fill: parent

        Panel {
            width: parent.width
            height: parent.height / 2
            text: "Energy use by sector, stacked (TWh)"
            graph.axisX: ValueAxis { max: 11; tickInterval: 1 }
            graph.axisY: ValueAxis { max: 16; tickInterval: 2 }

            AreaSeries { id: industry; name: "Industry"; upperSeries: total1 }
            AreaSeries { id: transport; name: "Transport"; upperSeries: total2; lowerSeries: total1 }
            AreaSeries { id: homes; name: "Homes"; upperSeries: total3; lowerSeries: total2 }

            // The series' entries in their fill colours, inside the plot
            // area at its top left.
            Legend {
                orientation: Qt.Horizontal
                alignment: Qt.AlignTop | Qt.AlignLeft
            }
        }

        Panel {
            width: parent.width
            height: parent.height / 2
            text: "Daily temperature: mean and range (\u00b0C)"
            dark: true
            graph.axisX: ValueAxis { max: 11; tickInterval: 1 }
            graph.axisY: ValueAxis { min: 5; max: 35; tickInterval: 5 }

            AreaSeries {
                name: "Range"
                color: "#5526a0ff"
                borderColor: "#8826a0ff"
                borderWidth: 1
                upperSeries: highest
                lowerSeries: lowest
            }
            LineSeries {
                name: "Mean"
                color: "#ffb020"
                width: 3
                XYPoint { x: 0; y: 12 }
                XYPoint { x: 1; y: 13.5 }
                XYPoint { x: 2; y: 15 }
                XYPoint { x: 3; y: 17.5 }
                XYPoint { x: 4; y: 21 }
                XYPoint { x: 5; y: 24 }
                XYPoint { x: 6; y: 26 }
                XYPoint { x: 7; y: 25.5 }
                XYPoint { x: 8; y: 22 }
                XYPoint { x: 9; y: 18 }
                XYPoint { x: 10; y: 14.5 }
                XYPoint { x: 11; y: 12.5 }
            }
        }
    }
}
