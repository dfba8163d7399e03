// Graphs fed from an item model: one table of visitors per month drives a
// line through an XYModelMapper and a pie through a PieModelMapper. A timer
// edits the table live: the current month's count grows, and every few ticks
// a new month starts at the end while the oldest leaves, so the mappers
// follow cell edits, inserted rows and removed rows.
import QtQuick
import Plotara
import PlotaraGallery

Item {
    id: page
    anchors.fill: parent

    readonly property var monthNames: ["Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
    // The month of the table's first row; the x axis follows it.
    property int firstMonth: 1
    property int editedRow: table.rowCount() - 1
    property int tick: 0
    // Light is 1 both in the theme's own ColorScheme of Qt 6.4 and in
    // Qt.ColorScheme of later versions.
    readonly property int lightScheme: 1

    // Five months, one theme colour each.
    GalleryTableModel {
        id: table
        columnNames: ["Month", "Visitors (k)", "Name"]
        rows: [[1, 42, "Jan"], [2, 38, "Feb"], [3, 51, "Mar"], [4, 47, "Apr"], [5, 33, "May"]]
    }

    Timer {
        interval: 600
        running: true
        repeat: true
        onTriggered: {
            page.tick += 1
            const last = table.rowCount() - 1
            if (page.tick % 8 === 0) {
                const month = table.cell(last, 0) + 1
                table.appendRow([month, 20 + Math.round(Math.random() * 10),
                                 page.monthNames[(month - 1) % 12]])
                table.removeFirstRow()
                page.firstMonth = table.cell(0, 0)
            } else {
                table.setCell(last, 1, table.cell(last, 1) + Math.round(1 + Math.random() * 4))
            }
            page.editedRow = table.rowCount() - 1
        }
    }

    Rectangle {
        anchors.fill: parent
        color: lineView.theme.backgroundColor
    }

    // The table as it stands, the cell being edited highlighted.
    Column {
        id: tablePanel
        x: 24
        y: 24
        width: 330
        spacing: 2

        Text {
            text: "The model"
            font.bold: true
            font.pixelSize: 15
            color: "#303030"
        }
        Row {
            Repeater {
                model: table.columnNames
                Text {
                    width: 110
                    height: 30
                    verticalAlignment: Text.AlignVCenter
                    leftPadding: 8
                    text: modelData
                    font.bold: true
                    font.pixelSize: 13
                    color: "#505050"
                }
            }
        }
        TableView {
            width: 330
            height: 5 * 32
            interactive: false
            model: table
            delegate: Rectangle {
                required property int row
                required property int column
                required property var display
                implicitWidth: 110
                implicitHeight: 32
                color: row === page.editedRow && column === 1 ? "#d4f5e2"
                                                              : (row % 2 ? "#f2f2f2" : "#fafafa")
                border.color: "#e0e0e0"
                Text {
                    anchors.fill: parent
                    leftPadding: 8
                    verticalAlignment: Text.AlignVCenter
                    text: display
                    font.pixelSize: 13
                    color: "#202020"
                }
            }
        }
        Text {
            width: 330
            topPadding: 12
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: "#606060"
            text: "XYModelMapper: x from column 0, y from column 1.\n"
                  + "PieModelMapper: values from column 1, labels from column 2.\n"
                  + "Each tick edits one cell; every eighth appends a month and removes the oldest."
        }
    }

    Column {
        anchors { left: tablePanel.right; leftMargin: 24; right: parent.right; top: parent.top
                  bottom: parent.bottom; margins: 12 }

        Text {
            width: parent.width
            height: 28
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "Visitors per month (line)"
            font.bold: true
            font.pixelSize: 15
            color: "#303030"
        }
        GraphsView {
            id: lineView
            width: parent.width
            height: parent.height / 2 - 28
            marginLeft: 28
            marginRight: 24
            theme: GraphsTheme { colorScheme: page.lightScheme }
            axisX: ValueAxis {
                min: page.firstMonth
                max: page.firstMonth + 4
                tickInterval: 1
                labelDecimals: 0
                titleText: "Month"
            }
            axisY: ValueAxis { max: 100; tickInterval: 20; titleText: "Visitors (k)" }
            LineSeries {
                id: line
                width: 3
                color: "#1f7a4d"
                pointDelegate: Rectangle { width: 10; height: 10; radius: 5; color: "#1f7a4d" }
            }
            XYModelMapper {
                series: line
                model: table
                xSection: 0
                ySection: 1
            }
        }
        Text {
            width: parent.width
            height: 28
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "Share of the five months (pie)"
            font.bold: true
            font.pixelSize: 15
            color: "#303030"
        }
        GraphsView {
            width: parent.width
            height: parent.height / 2 - 28
            theme: GraphsTheme { colorScheme: page.lightScheme; theme: GraphsTheme.Theme.MixSeries }
            PieSeries {
                id: pie
                size: 0.9
                holeSize: 0.35
                // Slices come and go with the model; each shows its label.
                function showLabels(slices) {
                    for (let i = 0; i < slices.length; ++i) {
                        slices[i].labelVisible = true
                        slices[i].labelPosition = PieSlice.LabelPosition.InsideHorizontal
                    }
                }
                onAdded: slices => showLabels(slices)
            }
            PieModelMapper {
                series: pie
                model: table
                valuesSection: 1
                labelsSection: 2
            }
        }
    }
}
