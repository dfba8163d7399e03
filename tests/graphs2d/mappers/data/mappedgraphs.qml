// A table of four columns (x, y, value, label) drives a line through an
// XYModelMapper, a pie through a PieModelMapper and a bar set (the y column)
// through a BarModelMapper, side by side.
import QtQuick
import Plotara
import PlotaraTest

Item {
    TableModel {
        id: table
        objectName: "table"
        rows: [[0, 1, 1, "a"], [4, 1, 3, "b"]]
    }

    GraphsView {
        id: lineView
        objectName: "lineView"
        width: 400
        height: 300
        axisX: ValueAxis { min: 0; max: 4 }
        axisY: ValueAxis { min: 0; max: 4 }
        LineSeries {
            id: line
            color: "#ff0000"
            width: 4
        }
        XYModelMapper {
            series: line
            model: table
            xSection: 0
            ySection: 1
        }
    }

    GraphsView {
        id: pieView
        objectName: "pieView"
        x: 400
        width: 400
        height: 300
        PieSeries { id: pie }
        PieModelMapper {
            series: pie
            model: table
            valuesSection: 2
            labelsSection: 3
        }
    }

    GraphsView {
        id: barView
        objectName: "barView"
        x: 800
        width: 400
        height: 300
        axisX: BarCategoryAxis { categories: ["A", "B"] }
        axisY: ValueAxis { min: 0; max: 4 }
        BarSeries {
            id: bars
            seriesColors: ["#0000ff"]
        }
        BarModelMapper {
            series: bars
            model: table
            firstBarSetSection: 1
            lastBarSetSection: 1
        }
    }
}
