import QtQuick
import Plotara

// Objects whose invokable methods the test calls from JavaScript. Each case
// runs in a fresh copy of this document.
Item {
    property alias view: view
    property alias line: line
    property alias scatter: scatter
    property alias bars: bars
    property alias pie: pie
    property alias categories: categories
    property alias set1: set1
    property alias set2: set2
    property alias set3: set3
    property alias slice1: slice1
    property alias slice2: slice2
    property alias slice3: slice3

    BarSet { id: set1; label: "one"; values: [1, 2, 3] }
    BarSet { id: set2; label: "two"; values: [4, 5, 6] }
    BarSet { id: set3; label: "three"; values: [7] }
    PieSlice { id: slice1; label: "a"; value: 1 }
    PieSlice { id: slice2; label: "b"; value: 2 }
    PieSlice { id: slice3; label: "c"; value: 3 }

    GraphsView {
        id: view
        anchors.fill: parent
        axisX: BarCategoryAxis { id: categories; categories: ["x", "y"] }
        LineSeries {
            id: line
            XYPoint { x: 0; y: 0 }
            XYPoint { x: 1; y: 1 }
            XYPoint { x: 2; y: 4 }
        }
        ScatterSeries { id: scatter }
        BarSeries { id: bars }
        PieSeries { id: pie }
    }
}
