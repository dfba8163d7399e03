// Zoom and pan on a line of 1,000,000 points: the wheel zooms around the
// pointer, a drag pans, a drag with Shift held zooms to its band, a pinch
// zooms on a touch screen, and a double-click goes back. The lower view
// shares the upper view's y axis and shows where its x range lies.
import QtQuick
import Plotara

Item {
    id: page
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: detail.theme.backgroundColor
    }

    Text {
        id: caption
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        horizontalAlignment: Text.AlignHCenter
        font.bold: true
        font.pixelSize: 14
        color: "#303030"
        text: "1,000,000 points: wheel to zoom, drag to pan, Shift-drag to zoom to a band,"
              + " double-click to go back"
    }

    ValueAxis { id: time; min: 420; max: 470; titleText: "Thousand samples" }
    ValueAxis { id: level; min: -120; max: 120; tickInterval: 40 }

    GraphsView {
        id: detail
        anchors { left: parent.left; right: parent.right; top: caption.bottom
                  bottom: overview.top; topMargin: 4 }
        marginTop: 16
        marginRight: 24
        marginLeft: 28
        marginBottom: 24
        theme: GraphsTheme { theme: GraphsTheme.Theme.MixSeries; colorScheme: GraphsTheme.ColorScheme.Light }
        axisX: time
        axisY: level
        zoomAxes: GraphsView.Axes.Both
        panAxes: GraphsView.Axes.Both
        toolTip.enabled: true
        toolTip.crosshairVisible: true
        LineSeries { id: signal; name: "Signal"; width: 1 }
    }

    GraphsView {
        id: overview
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.height * 0.3
        marginTop: 8
        marginRight: 24
        marginLeft: 28
        marginBottom: 16
        theme: detail.theme
        axisX: ValueAxis { max: 1000; tickInterval: 100 }
        axisY: level
        zoomAxes: GraphsView.Axes.Y
        // The detail's x range as a band over the whole signal.
        AreaSeries {
            name: "Shown above"
            color: "#404c8bd0"
            borderWidth: 0
            upperSeries: LineSeries { id: bandTop }
            lowerSeries: LineSeries { id: bandBottom }
        }
        LineSeries { id: whole; width: 1 }
    }

    function showBand() {
        bandTop.replace([Qt.point(time.min, 120), Qt.point(time.max, 120)])
        bandBottom.replace([Qt.point(time.min, -120), Qt.point(time.max, -120)])
    }
    Connections {
        target: time
        function onMinChanged() { page.showBand() }
        function onMaxChanged() { page.showBand() }
    }

    Component.onCompleted: {
        showBand()
        // A random walk with noise, the same on every run.
        let s = 1
        const random = () => { s = (s * 16807) % 2147483647; return s / 2147483647 }
        let points = []
        let walk = 0
        for (let i = 0; i < 1000000; ++i) {
            walk = Math.max(-80, Math.min(80, walk + random() * 2 - 1))
            points.push(Qt.point(i / 1000, walk + Math.sin(i * 0.0001) * 25 + random() * 10))
        }
        signal.replace(points)
        whole.replace(points)
    }
}
