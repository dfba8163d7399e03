import QtQuick
import QtQuick.Window

// The gallery window: the list of pages on the left, the chosen page beside it.
Window {
    id: window
    width: 1480
    height: 860
    visible: true
    title: "Plotara gallery"

    required property var pages

    Rectangle {
        id: sidebar
        width: 200
        height: parent.height
        color: "#2b2b2b"

        Column {
            anchors.fill: parent
            anchors.topMargin: 12
            Repeater {
                model: window.pages
                Rectangle {
                    width: sidebar.width
                    height: 36
                    color: pageView.currentIndex === index ? "#22d478" : (area.containsMouse ? "#3a3a3a" : "transparent")
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 14
                        text: modelData.title
                        color: pageView.currentIndex === index ? "#102018" : "#e0e0e0"
                        font.pixelSize: 14
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: pageView.currentIndex = index
                    }
                }
            }
        }
    }

    Loader {
        id: pageView
        property int currentIndex: 0
        anchors { left: sidebar.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        source: window.pages.length > 0 ? window.pages[currentIndex].source : ""
    }
}
