/*
 * Defines the enumerations that the 3D graphs use in their properties, in a namespace with its own
 * meta-object so that QML can reach them as Graphs3D. Unscoped registration is turned off, so QML
 * names the enumeration too, as in Graphs3D.ShadowQuality.Low.
 */
#ifndef QGRAPHS3D_H
#define QGRAPHS3D_H

#include <plotaraglobal.h>

#include <QtCore/qflags.h>
#include <QtCore/qobject.h>
#include <QtQml/qqml.h>

// The enumerations that the 3D graphs share.
namespace QGraphs3D {
Q_NAMESPACE_EXPORT(Q_PLOTARA_EXPORT)
QML_NAMED_ELEMENT(Graphs3D)
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class SelectionFlag {
    // Single flags are powers of two and the named combinations are their sums: ItemAndRow is 1 +
    // 2 = 3. A new flag needs the next free bit, 32.
    None = 0,
    Item = 1,
    Row = 2,
    ItemAndRow = Item | Row,
    Column = 4,
    ItemAndColumn = Item | Column,
    RowAndColumn = Row | Column,
    ItemRowAndColumn = Item | Row | Column,
    Slice = 8,
    MultiSeries = 16,
};
Q_FLAG_NS(SelectionFlag)
Q_DECLARE_FLAGS(SelectionFlags, SelectionFlag)

enum class ShadowQuality {
    // Switching a graph to orthographic projection sets this value.
    None = 0,
    Low = 1,
    Medium = 2,
    High = 3,
    SoftLow = 4,
    SoftMedium = 5,
    SoftHigh = 6,
};
Q_ENUM_NS(ShadowQuality)

enum class ElementType {
    None = 0,
    Series = 1,
    AxisXLabel = 2,
    AxisYLabel = 3,
    AxisZLabel = 4,
    CustomItem = 5,
};
Q_ENUM_NS(ElementType)

enum class OptimizationHint {
    Default = 0,
    Legacy = 1,
};
Q_ENUM_NS(OptimizationHint)

enum class RenderingMode {
    DirectToBackground = 0,
    Indirect = 1,
};
Q_ENUM_NS(RenderingMode)

enum class CameraPreset {
    // The camera state looks up presets in a table at value - 1, so the values from 1 on must stay
    // without gaps and in the table's order.
    NoPreset = 0,
    FrontLow = 1,
    Front = 2,
    FrontHigh = 3,
    LeftLow = 4,
    Left = 5,
    LeftHigh = 6,
    RightLow = 7,
    Right = 8,
    RightHigh = 9,
    BehindLow = 10,
    Behind = 11,
    BehindHigh = 12,
    IsometricLeft = 13,
    IsometricLeftHigh = 14,
    IsometricRight = 15,
    IsometricRightHigh = 16,
    DirectlyAbove = 17,
    DirectlyAboveCW45 = 18,
    DirectlyAboveCCW45 = 19,
    FrontBelow = 20,
    LeftBelow = 21,
    RightBelow = 22,
    BehindBelow = 23,
    DirectlyBelow = 24,
};
Q_ENUM_NS(CameraPreset)

} // namespace QGraphs3D

Q_DECLARE_OPERATORS_FOR_FLAGS(QGraphs3D::SelectionFlags)

#endif // QGRAPHS3D_H
