// Surface graphs: a 1,000 x 1,000 grid coloured by height, a height map
// with its wireframe, a selected point with its label on a flat-shaded
// surface and its row in the slice view, and a polar surface under a
// flipped grid. Tap a surface to select a point, drag to rotate, wheel to
// zoom.
import QtQuick
import Plotara
import PlotaraGallery

Rectangle {
    color: "#202020"

    SurfaceData { id: data }
    // The point is selected once the graphs show.
    Timer {
        interval: 50; running: true
        onTriggered: selected.selectedPoint = Qt.point(15, 9)
    }

    component Panel: Item {
        id: panel
        property alias graph: graph
        default property alias series: graph.seriesList
        property string caption
        property int scheme: GraphsTheme.ColorScheme.Light
        width: parent.width / 2
        height: parent.height / 2
        Surface3D {
            id: graph
            anchors.fill: parent
            msaaSamples: 0
            cameraXRotation: 30
            cameraYRotation: 30
            theme: GraphsTheme {
                colorScheme: panel.scheme
                theme: GraphsTheme.Theme.PlotaraGreen
                labelFont.pointSize: 30
            }
        }
        Text {
            text: panel.caption
            x: 12; y: 8
            font.pixelSize: 15
            font.bold: true
            color: panel.scheme === GraphsTheme.ColorScheme.Dark ? "#e0e0e0" : "#303030"
        }
    }

    Grid {
        anchors.fill: parent
        columns: 2

        Panel {
            caption: "1,000 x 1,000 points, coloured by height"
            graph.axisY: Value3DAxis { min: -1.2; max: 1.4 }
            Surface3DSeries {
                id: waves
                drawMode: Surface3DSeries.DrawFlag.DrawSurface
                flatShadingEnabled: false
                colorStyle: GraphsTheme.ColorStyle.RangeGradient
                baseGradient: Gradient {
                    GradientStop { position: 0.0; color: "#1a237e" }
                    GradientStop { position: 0.45; color: "#26a69a" }
                    GradientStop { position: 0.7; color: "#ffee58" }
                    GradientStop { position: 1.0; color: "#e53935" }
                }
                Component.onCompleted: data.fillWaves(waves, 1000, 1000)
            }
        }

        Panel {
            caption: "Height map with its wireframe"
            scheme: GraphsTheme.ColorScheme.Dark
            graph.cameraXRotation: -40
            Surface3DSeries {
                drawMode: Surface3DSeries.DrawFlag.DrawSurfaceAndWireframe
                wireframeColor: "#303030"
                flatShadingEnabled: false
                colorStyle: GraphsTheme.ColorStyle.ObjectGradient
                baseGradient: Gradient {
                    GradientStop { position: 0.0; color: "#2e7d32" }
                    GradientStop { position: 0.6; color: "#a1887f" }
                    GradientStop { position: 1.0; color: "white" }
                }
                HeightMapSurfaceDataProxy {
                    heightMap: data.terrain(64, 48)
                    autoScaleY: true
                    maxYValue: 3
                }
            }
        }

        Panel {
            id: slicedPanel
            caption: "A selected point, flat shading; its row sliced"
            graph.cameraXRotation: 20
            graph.cameraYRotation: 40
            // The selected point opens its row flat in the slice view; the
            // graph shrinks into the corner. Tap the graph to close it.
            graph.selectionMode: Graphs3D.SelectionFlag.Slice | Graphs3D.SelectionFlag.ItemAndRow
            graph.scene.primarySubViewport: Qt.rect(slicedPanel.width * 0.68,
                                                    slicedPanel.height * 0.6,
                                                    slicedPanel.width * 0.3,
                                                    slicedPanel.height * 0.38)
            Surface3DSeries {
                id: selected
                drawMode: Surface3DSeries.DrawFlag.DrawSurfaceAndWireframe
                flatShadingEnabled: true
                baseColor: "#5c6bc0"
                colorStyle: GraphsTheme.ColorStyle.RangeGradient
                baseGradient: Gradient {
                    GradientStop { position: 0.0; color: "#283593" }
                    GradientStop { position: 1.0; color: "#ff8a65" }
                }
                itemLabelFormat: "height @yLabel"
                Component.onCompleted: data.fillWaves(selected, 24, 24)
            }
        }

        Panel {
            caption: "Polar, grid on top"
            scheme: GraphsTheme.ColorScheme.Dark
            graph.polar: true
            graph.axisX: Value3DAxis { min: 0; max: 360; segmentCount: 8 }
            graph.axisZ: Value3DAxis { min: 0; max: 10; segmentCount: 4 }
            graph.flipHorizontalGrid: true
            graph.cameraYRotation: 35
            Surface3DSeries {
                id: polarWaves
                drawMode: Surface3DSeries.DrawFlag.DrawSurfaceAndWireframe
                wireframeColor: "#60000000"
                flatShadingEnabled: false
                colorStyle: GraphsTheme.ColorStyle.RangeGradient
                baseGradient: Gradient {
                    GradientStop { position: 0.0; color: "#6a1b9a" }
                    GradientStop { position: 1.0; color: "#ffb74d" }
                }
                Component.onCompleted: data.fillRipples(polarWaves, 30, 73)
            }
        }
    }
}
