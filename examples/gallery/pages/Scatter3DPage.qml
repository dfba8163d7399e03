import QtQuick
import Plotara
import PlotaraGallery

// The 3D scatter graph. Left: 100,000 round camera-facing points in one
// instanced model, coloured by a range gradient along their height. Right: series to pick from (tap a
// point to select it and show its label), spheres drawn one model each and
// camera-facing points. Drag to rotate, wheel to zoom.
Rectangle {
    color: "#202020"

    component Caption: Text {
        x: 12; y: 8
        font.pixelSize: 15
        font.bold: true
        color: "#e0e0e0"
    }

    Scatter3D {
        id: cloud
        width: parent.width / 2
        height: parent.height
        cameraXRotation: 30
        cameraYRotation: 25
        cameraZoomLevel: 70
        shadowQuality: Graphs3D.ShadowQuality.None
        theme: GraphsTheme {
            colorScheme: GraphsTheme.ColorScheme.Dark
            theme: GraphsTheme.Theme.BlueSeries
            labelFont.pointSize: 30
            gridVisible: true
        }
        axisX: Value3DAxis { min: -12; max: 12; segmentCount: 4; labelFormat: "%.0f"
                             title: "X"; titleVisible: true }
        axisY: Value3DAxis { min: -3; max: 3; segmentCount: 3; labelFormat: "%.0f"
                             title: "Height"; titleVisible: true }
        axisZ: Value3DAxis { min: -12; max: 12; segmentCount: 4; labelFormat: "%.0f"
                             title: "Z"; titleVisible: true }

        Scatter3DSeries {
            id: galaxy
            itemSize: 0.04
            mesh: Abstract3DSeries.Mesh.Point
            colorStyle: GraphsTheme.ColorStyle.RangeGradient
            baseGradient: Gradient {
                GradientStop { position: 0.0; color: "#2030c0" }
                GradientStop { position: 0.45; color: "#30c0e0" }
                GradientStop { position: 0.55; color: "#f0f0a0" }
                GradientStop { position: 1.0; color: "#ff4020" }
            }
        }
    }
    Caption { text: "100,000 points, range gradient" }
    ScatterCloud { series: galaxy; count: 100000 }

    Scatter3D {
        id: picker
        x: parent.width / 2
        width: parent.width / 2
        height: parent.height
        optimizationHint: Graphs3D.OptimizationHint.Legacy
        cameraXRotation: -35
        cameraYRotation: 20
        cameraZoomLevel: 65
        theme: GraphsTheme {
            colorScheme: GraphsTheme.ColorScheme.Light
            theme: GraphsTheme.Theme.PlotaraGreen
            labelFont.pointSize: 30
            singleHighlightColor: "#ff3050"
        }
        axisX: Value3DAxis { min: 0; max: 10; title: "Distance (km)"; titleVisible: true }
        axisY: Value3DAxis { min: 0; max: 100; title: "Altitude (m)"; titleVisible: true }
        axisZ: Value3DAxis { min: 0; max: 10; title: "Time (h)"; titleVisible: true }

        Scatter3DSeries {
            name: "Stations"
            itemSize: 0.2
            baseColor: "#2a8f4a"
            itemLabelFormat: "@seriesName: @xLabel km, @yLabel m"
            id: stations
            ItemModelScatterDataProxy {
                // The item model is read on the next turn of the event loop;
                // an item can be selected once it is there.
                onItemCountChanged: if (itemCount > 4) stations.selectedItem = 4
                itemModel: ListModel {
                    ListElement { x: 1.5; y: 20; z: 2 }
                    ListElement { x: 3; y: 55; z: 7 }
                    ListElement { x: 5; y: 35; z: 4 }
                    ListElement { x: 7.5; y: 80; z: 8 }
                    ListElement { x: 6; y: 60; z: 2.5 }
                    ListElement { x: 8.5; y: 15; z: 5 }
                    ListElement { x: 2; y: 90; z: 9 }
                }
                xPosRole: "x"
                yPosRole: "y"
                zPosRole: "z"
            }
        }
        Scatter3DSeries {
            name: "Beacons"
            itemSize: 0.15
            mesh: Abstract3DSeries.Mesh.Point
            baseColor: "#3060d0"
            ItemModelScatterDataProxy {
                itemModel: ListModel {
                    ListElement { x: 1; y: 70; z: 8 }
                    ListElement { x: 3.5; y: 45; z: 6 }
                    ListElement { x: 6.5; y: 30; z: 7.5 }
                    ListElement { x: 9; y: 50; z: 1.5 }
                }
                xPosRole: "x"
                yPosRole: "y"
                zPosRole: "z"
            }
        }
    }
    Caption { x: parent.width / 2 + 12; text: "Tap a point: selection and its label"
              color: "#303030" }
}
