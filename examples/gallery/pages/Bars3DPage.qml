import QtQuick
import Plotara

// Bars3D: several series side by side, the meshes and colour styles, a
// selected bar with its label and highlighted row, and many bars drawn by
// instancing. Click a bar to select it, drag with the right button to
// rotate, wheel to zoom.
Rectangle {
    color: "#202020"

    component Caption: Text {
        x: 12; y: 8
        font.pixelSize: 15
        font.bold: true
        color: "#e0e0e0"
    }

    // Monthly figures of three shops: one series each, side by side.
    readonly property var months: ["Jan", "Feb", "Mar", "Apr", "May"]

    function monthRows(seed) {
        let rows = [];
        for (let r = 0; r < 3; ++r) {
            let row = [];
            for (let c = 0; c < months.length; ++c)
                row.push(2 + ((r * 7 + c * 3 + seed * 5) % 9));
            rows.push(row);
        }
        return rows;
    }

    Grid {
        anchors.fill: parent
        columns: 2

        Item {
            width: parent.width / 2
            height: parent.height / 2
            Bars3D {
                id: shops
                anchors.fill: parent
                cameraXRotation: 25
                cameraYRotation: 35
                cameraZoomLevel: 105
                selectionMode: Graphs3D.SelectionFlag.ItemAndRow
                theme: GraphsTheme { colorScheme: GraphsTheme.ColorScheme.Dark
                                     labelFont.pointSize: 28 }
                barSpacing: Qt.size(0.6, 0.6)
                barSeriesMargin: Qt.size(0.15, 0)
                rowAxis: Category3DAxis { title: "Quarter"; titleVisible: true }
                columnAxis: Category3DAxis { title: "Month"; titleVisible: true }
                valueAxis: Value3DAxis { title: "Sales"; titleVisible: true }
                Bar3DSeries { id: north; name: "North"; baseColor: "#4aa3ff"
                    itemLabelFormat: "@seriesName: @valueLabel"
                    ItemModelBarDataProxy { itemModel: ListModel { id: northData }
                        rowRole: "row"; columnRole: "col"; valueRole: "value" } }
                Bar3DSeries { id: south; name: "South"; baseColor: "#ff9f40"
                    mesh: Abstract3DSeries.Mesh.Cylinder
                    ItemModelBarDataProxy { itemModel: ListModel { id: southData }
                        rowRole: "row"; columnRole: "col"; valueRole: "value" } }
                Bar3DSeries { id: east; name: "East"; baseColor: "#7ad66f"
                    mesh: Abstract3DSeries.Mesh.Pyramid
                    ItemModelBarDataProxy { itemModel: ListModel { id: eastData }
                        rowRole: "row"; columnRole: "col"; valueRole: "value" } }
                Component.onCompleted: {
                    const models = [northData, southData, eastData];
                    for (let i = 0; i < 3; ++i) {
                        const rows = monthRows(i);
                        for (let r = 0; r < rows.length; ++r) {
                            for (let c = 0; c < rows[r].length; ++c)
                                models[i].append({ row: "Q" + (r + 1), col: months[c],
                                                   value: rows[r][c] });
                        }
                    }
                }
            }
            // The item models resolve their rows on a timer: select once
            // the bars are there.
            Timer {
                interval: 50; running: true
                onTriggered: north.selectedBar = Qt.point(1, 3)
            }
            Caption { text: "Three series, a selected bar and its row" }
        }

        Item {
            width: parent.width / 2
            height: parent.height / 2
            Bars3D {
                id: gradients
                anchors.fill: parent
                cameraXRotation: -30
                cameraYRotation: 30
                optimizationHint: Graphs3D.OptimizationHint.Legacy
                theme: GraphsTheme { colorScheme: GraphsTheme.ColorScheme.Dark
                                     labelsVisible: false }
                Bar3DSeries {
                    id: ramp
                ItemModelBarDataProxy { itemModel: ListModel { id: rampData }
                                        rowRole: "row"; columnRole: "col"; valueRole: "value" }
                    colorStyle: GraphsTheme.ColorStyle.RangeGradient
                    mesh: Abstract3DSeries.Mesh.BevelBar
                    baseGradient: Gradient {
                        GradientStop { position: 0.0; color: "#2050ff" }
                        GradientStop { position: 0.5; color: "#20d060" }
                        GradientStop { position: 1.0; color: "#ff4020" }
                    }
                }
                Component.onCompleted: {
                    for (let r = 0; r < 8; ++r) {
                        for (let c = 0; c < 8; ++c)
                            rampData.append({ row: r, col: c,
                                              value: 1 + Math.sin(r / 2) * Math.cos(c / 3) * 4 + r / 2 });
                    }
                }
            }
            Caption { text: "One model per bar, range gradient" }
        }

        Item {
            width: parent.width / 2
            height: parent.height / 2
            Bars3D {
                id: sliced
                anchors.fill: parent
                cameraXRotation: 30
                cameraYRotation: 30
                floorLevel: 0
                // A selected bar opens its row flat in the slice view; the
                // graph shrinks into the corner. Tap the graph to close it.
                selectionMode: Graphs3D.SelectionFlag.Slice | Graphs3D.SelectionFlag.ItemAndRow
                scene.primarySubViewport: Qt.rect(parent.width * 0.68, parent.height * 0.6,
                                                  parent.width * 0.3, parent.height * 0.38)
                theme: GraphsTheme { colorScheme: GraphsTheme.ColorScheme.Light
                                     theme: GraphsTheme.Theme.OrangeSeries
                                     labelFont.pointSize: 30 }
                valueAxis: Value3DAxis { min: -6; max: 6; labelFormat: "%.0f" }
                Bar3DSeries {
                    id: signs
                ItemModelBarDataProxy { itemModel: ListModel { id: signsData }
                                        rowRole: "row"; columnRole: "col"; valueRole: "value" }
                    colorStyle: GraphsTheme.ColorStyle.ObjectGradient
                    mesh: Abstract3DSeries.Mesh.Cone
                    baseGradient: Gradient {
                        GradientStop { position: 0.0; color: "#804000" }
                        GradientStop { position: 1.0; color: "#ffd080" }
                    }
                }
                Component.onCompleted: {
                    for (let r = 0; r < 5; ++r) {
                        for (let c = 0; c < 5; ++c)
                            signsData.append({ row: r, col: c, value: (r - 2) * 2 + (c - 2) });
                    }
                }
            }
            Timer {
                interval: 50; running: true
                onTriggered: signs.selectedBar = Qt.point(2, 3)
            }
            // The light scheme's background, in the slice view too.
            Caption { text: "Object gradient, values below the floor; row 2 sliced"
                      color: "#303030" }
        }

        Item {
            width: parent.width / 2
            height: parent.height / 2
            Bars3D {
                anchors.fill: parent
                cameraXRotation: 20
                cameraYRotation: 35
                theme: GraphsTheme { colorScheme: GraphsTheme.ColorScheme.Dark
                                     theme: GraphsTheme.Theme.BlueSeries
                                     labelsVisible: false }
                Bar3DSeries {
                    id: field
                    mesh: Abstract3DSeries.Mesh.Bar
                    rowColors: [ Color { color: "#4080ff" }, Color { color: "#ffb040" } ]
                    ItemModelBarDataProxy { itemModel: ListModel { id: fieldData }
                                            rowRole: "row"; columnRole: "col"; valueRole: "value" }
                }
                Component.onCompleted: {
                    for (let r = 0; r < 60; ++r) {
                        for (let c = 0; c < 60; ++c)
                            fieldData.append({ row: r, col: c,
                                               value: 2 + Math.sin(r / 6) + Math.cos(c / 8) });
                    }
                }
            }
            Caption { text: "3600 instanced bars, two row colours" }
        }
    }
}
