// 3D graphs fed from an item model: one table of heights drives a bars graph
// through an ItemModelBarDataProxy and a surface through an
// ItemModelSurfaceDataProxy, both taking the table's rows and columns as
// their grid (useModelCategories). A timer edits the table live: a wave runs
// through its cells, and both graphs follow each edit.
import QtQuick
import Plotara
import PlotaraGallery

Rectangle {
    id: page
    anchors.fill: parent
    color: "#202020"

    readonly property int size: 10
    property int tick: 0

    function wave(row, column, phase) {
        return 3 + 2 * Math.sin(0.6 * column + phase) * Math.cos(0.5 * row)
    }

    function tableRows() {
        let rows = []
        for (let r = 0; r < size; ++r) {
            let row = []
            for (let c = 0; c < size; ++c)
                row.push(wave(r, c, 0))
            rows.push(row)
        }
        return rows
    }

    GalleryTableModel {
        id: table
        columnNames: ["A", "B", "C", "D", "E", "F", "G", "H", "I", "J"]
        rows: page.tableRows()
    }

    Timer {
        interval: 50
        running: true
        repeat: true
        onTriggered: {
            page.tick += 1
            const cell = page.tick % (page.size * page.size)
            const row = Math.floor(cell / page.size)
            const column = cell % page.size
            table.setCell(row, column, page.wave(row, column, page.tick * 0.05))
        }
    }

    component Caption: Text {
        x: 12; y: 8
        font.pixelSize: 15
        font.bold: true
        color: "#e0e0e0"
    }

    GraphsTheme {
        id: darkTheme
        colorScheme: GraphsTheme.ColorScheme.Dark
        labelFont.pointSize: 22
    }

    Row {
        anchors.fill: parent

        Item {
            width: parent.width / 2
            height: parent.height
            Bars3D {
                anchors.fill: parent
                theme: darkTheme
                cameraXRotation: 30
                cameraYRotation: 35
                cameraZoomLevel: 70
                valueAxis: Value3DAxis { min: 0; max: 6 }
                Bar3DSeries {
                    baseColor: "#4aa3ff"
                    ItemModelBarDataProxy { itemModel: table; useModelCategories: true }
                }
            }
            Caption { text: "The table as bars" }
        }

        Item {
            width: parent.width / 2
            height: parent.height
            Surface3D {
                anchors.fill: parent
                theme: darkTheme
                cameraXRotation: 30
                cameraYRotation: 35
                cameraZoomLevel: 70
                axisY: Value3DAxis { min: 0; max: 6 }
                Surface3DSeries {
                    colorStyle: GraphsTheme.ColorStyle.RangeGradient
                    baseGradient: Gradient {
                        GradientStop { position: 0.0; color: "#1f3b73" }
                        GradientStop { position: 0.5; color: "#3fb28f" }
                        GradientStop { position: 1.0; color: "#f2e34c" }
                    }
                    ItemModelSurfaceDataProxy { itemModel: table; useModelCategories: true }
                }
            }
            Caption { text: "The same table as a surface" }
        }
    }
}
