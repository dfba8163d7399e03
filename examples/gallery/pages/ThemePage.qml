import QtQuick
import Plotara

// Every built-in palette in the light and the dark colour scheme: background,
// plot area, main and sub grid, series colours and label text of each.
Rectangle {
    id: page
    color: "#e8e8e8"

    readonly property var palettes: [
        { name: "PlotaraGreen", theme: GraphsTheme.Theme.PlotaraGreen },
        { name: "PlotaraGreenNeon", theme: GraphsTheme.Theme.PlotaraGreenNeon },
        { name: "MixSeries", theme: GraphsTheme.Theme.MixSeries },
        { name: "OrangeSeries", theme: GraphsTheme.Theme.OrangeSeries },
        { name: "YellowSeries", theme: GraphsTheme.Theme.YellowSeries },
        { name: "BlueSeries", theme: GraphsTheme.Theme.BlueSeries },
        { name: "PurpleSeries", theme: GraphsTheme.Theme.PurpleSeries },
        { name: "GreySeries", theme: GraphsTheme.Theme.GreySeries }
    ]

    component ThemeCard: Rectangle {
        id: card
        property string paletteName
        property alias paletteTheme: cardTheme.theme
        property alias scheme: cardTheme.colorScheme

        GraphsTheme { id: cardTheme }

        color: cardTheme.backgroundColor
        radius: 4

        Text {
            x: 10; y: 6
            text: card.paletteName + (cardTheme.colorScheme === GraphsTheme.ColorScheme.Dark
                                      ? "  dark" : "  light")
            color: cardTheme.labelTextColor
            font.pixelSize: 13
        }

        Rectangle {
            id: plotArea
            x: 10; y: 26
            width: parent.width - 20
            height: parent.height - 36
            color: cardTheme.plotAreaBackgroundColor

            // Grid: main lines every 40 px, a sub line between them.
            Repeater {
                model: Math.max(0, Math.floor(plotArea.width / 20) + 1)
                Rectangle {
                    x: index * 20
                    width: index % 2 ? cardTheme.gridSubWidth : cardTheme.gridMainWidth
                    height: plotArea.height
                    color: index % 2 ? cardTheme.gridSubColor : cardTheme.gridMainColor
                }
            }
            Repeater {
                model: Math.max(0, Math.floor(plotArea.height / 20) + 1)
                Rectangle {
                    y: plotArea.height - index * 20 - height
                    height: index % 2 ? cardTheme.gridSubWidth : cardTheme.gridMainWidth
                    width: plotArea.width
                    color: index % 2 ? cardTheme.gridSubColor : cardTheme.gridMainColor
                }
            }

            // One bar per series colour, in palette order.
            Row {
                id: bars
                height: plotArea.height
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Repeater {
                    model: cardTheme.seriesColors
                    Rectangle {
                        anchors.bottom: bars.bottom
                        width: 30
                        height: (plotArea.height - 12) * (0.35 + 0.13 * index)
                        color: modelData
                        border.color: cardTheme.borderColors[index]
                        border.width: cardTheme.borderWidth
                    }
                }
            }
        }
    }

    Text {
        id: title
        x: 16; y: 10
        text: "GraphsTheme: built-in palettes, light and dark"
        font.pixelSize: 18
        color: "#303030"
    }

    Grid {
        anchors { top: title.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors.margins: 12
        columns: 4
        spacing: 10
        readonly property real cardWidth: (width - spacing * (columns - 1)) / columns
        readonly property real cardHeight: (height - spacing * 3) / 4

        Repeater {
            model: page.palettes.length * 2
            ThemeCard {
                width: parent.cardWidth
                height: parent.cardHeight
                paletteName: page.palettes[Math.floor(index / 2)].name
                paletteTheme: page.palettes[Math.floor(index / 2)].theme
                scheme: index % 2 ? GraphsTheme.ColorScheme.Dark : GraphsTheme.ColorScheme.Light
            }
        }
    }
}
