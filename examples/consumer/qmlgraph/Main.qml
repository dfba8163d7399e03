import QtQuick
import QtQuick.Window
import Plotara

Window {
    id: window
    width: 480
    height: 320
    visible: true
    title: qsTr("Plotara from QML")

    property color lineColor: "#d81b60"

    GraphsView {
        anchors.fill: parent
        marginLeft: 24
        marginRight: 24
        marginTop: 24
        marginBottom: 24
        theme: GraphsTheme {
            theme: GraphsTheme.Theme.PlotaraGreen
        }
        axisX: ValueAxis {
            max: 6
        }
        axisY: ValueAxis {
            max: 10
        }

        LineSeries {
            color: window.lineColor
            width: 6
            XYPoint { x: 0; y: 2 }
            XYPoint { x: 1; y: 5 }
            XYPoint { x: 2; y: 3 }
            XYPoint { x: 3; y: 8 }
            XYPoint { x: 4; y: 6 }
            XYPoint { x: 5; y: 9 }
            XYPoint { x: 6; y: 7 }
        }
    }
}
