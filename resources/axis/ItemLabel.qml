import QtQuick

// The label that floats over the selected item of a 3D graph.
Item {
    id: label

    property string labelText: ""
    property color backgroundColor: "gray"
    property bool backgroundEnabled: true
    property color labelTextColor: "black"
    property bool borderEnabled: false
    property font labelFont
    property real labelWidth: -1
    property real labelHeight: -1

    width: Math.max(labelWidth / 2, text.implicitWidth)
    height: Math.max(labelHeight, text.implicitHeight)
    enabled: false

    Rectangle {
        anchors.fill: parent
        radius: 3
        visible: label.backgroundEnabled
        color: label.backgroundColor
        border.color: label.labelTextColor
        border.width: label.borderEnabled ? 1 : 0
    }
    Text {
        id: text
        anchors.centerIn: parent
        padding: 4
        text: label.labelText
        color: label.labelTextColor
        font: label.labelFont
    }
}
