import QtQuick
import QtQuick3D

// An axis label: a flat rectangle showing text drawn into a texture.
Model {
    id: label

    property string labelText: ""
    property color backgroundColor: "gray"
    property bool backgroundEnabled: false
    property color labelTextColor: "transparent"
    property bool borderEnabled: false
    property font labelFont
    property real labelWidth: -1
    property real labelHeight: -1
    // The window's device pixel ratio: the texture has that many pixels for
    // each unit of the label's size.
    property real pixelRatio: 1

    source: "#Rectangle"
    pickable: true
    castsShadows: false
    receivesShadows: false

    materials: PrincipledMaterial {
        lighting: PrincipledMaterial.NoLighting
        alphaMode: PrincipledMaterial.Blend
        baseColorMap: Texture {
            sourceItem: Item {
                width: Math.ceil(Math.max(1, label.labelWidth) * label.pixelRatio)
                height: Math.ceil(Math.max(1, label.labelHeight) * label.pixelRatio)

                // The label's content, drawn at the pixel ratio.
                Item {
                    width: Math.max(1, label.labelWidth)
                    height: Math.max(1, label.labelHeight)
                    scale: label.pixelRatio
                    transformOrigin: Item.TopLeft

                    Rectangle {
                        anchors.fill: parent
                        radius: 4
                        visible: label.backgroundEnabled
                        color: label.backgroundColor
                        border.color: label.labelTextColor
                        border.width: label.borderEnabled ? Math.max(0.5, label.labelFont.pointSize / 16) : 0
                    }
                    Text {
                        anchors.centerIn: parent
                        text: label.labelText
                        color: label.labelTextColor
                        font: label.labelFont
                    }
                }
            }
        }
    }
}
