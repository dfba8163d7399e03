import QtQuick
import Plotara

// The three item-model proxies over one ListModel, each in its series.
Item {
    ListModel {
        id: sales
        ListElement { month: "2024-01"; shop: "north"; amount: 3; px: 1; py: 10; pz: 100; turn: "@90,0,1,0" }
        ListElement { month: "2024-02"; shop: "north"; amount: 4; px: 2; py: 20; pz: 200; turn: "1,0,0,0" }
        ListElement { month: "2025-01"; shop: "south"; amount: 5; px: 3; py: 30; pz: 300; turn: "" }
    }

    function addSale() {
        sales.append({ month: "2025-02", shop: "south", amount: 6, px: 4, py: 40, pz: 400, turn: "" })
    }
    function moveFirst() { sales.setProperty(0, "px", 9) }

    Bar3DSeries {
        objectName: "bars"
        ItemModelBarDataProxy {
            itemModel: sales
            rowRole: "month"
            columnRole: "shop"
            valueRole: "amount"
            rowRolePattern: /^(\d+)-.*$/
            rowRoleReplace: "\\1"
            multiMatchBehavior: ItemModelBarDataProxy.MultiMatchBehavior.Cumulative
        }
    }

    Scatter3DSeries {
        objectName: "points"
        ItemModelScatterDataProxy {
            itemModel: sales
            xPosRole: "px"
            yPosRole: "py"
            zPosRole: "pz"
            rotationRole: "turn"
        }
    }

    Surface3DSeries {
        objectName: "surface"
        ItemModelSurfaceDataProxy {
            itemModel: sales
            rowRole: "shop"
            columnRole: "month"
            xPosRole: "px"
            yPosRole: "py"
            zPosRole: "pz"
            multiMatchBehavior: ItemModelSurfaceDataProxy.MultiMatchBehavior.Average
        }
    }
}
