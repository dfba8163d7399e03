#ifndef GRIDLAYOUT_P_H
#define GRIDLAYOUT_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtCore/qbytearray.h>
#include <QtCore/qlist.h>
#include <QtGui/qvector3d.h>

#include <array>

// Where the grid lines of one axis go: normalised positions (0 at the axis
// minimum, 1 at its maximum), or scene coordinates the graph computed itself
// (category axes).
struct GridAxisLines
{
    QList<float> main;
    QList<float> sub;
    bool sceneCoordinates = false;
};

// The box a 3D graph draws its grid on, and where the camera looks from.
struct GridFrame
{
    QVector3D scale{ 1.0f, 1.0f, 1.0f }; // scaleWithBackground
    QVector3D margin; // backgroundScaleMargin
    bool cameraBelow = false;
    bool facingPositiveX = false;
    bool facingPositiveZ = false;
    bool wallLinesForXZ = true;
    bool polar = false;
    float polarRadius = 2.0f;
    // -1 draws the horizontal grid on the face opposite the floor.
    int horizontalFlipFactor = 1;
};

// Turns axis grid positions into line geometry (pairs of float3 end points)
// and into the texels of the shader grid.
class Q_PLOTARA_PRIVATE_EXPORT GridLayout
{
public:
    static constexpr int CircleSegments = 64;
    static constexpr float LabelMargin = 0.1f;
    static constexpr int ShaderGridWidth = 4096;

    enum class Kind { Main, Sub };

    // Scene coordinate of normalised position p along axis 0 (X), 1 (Y) or
    // 2 (Z, which runs from +scale at 0 to -scale at 1).
    static float coordinate(int axis, float p, QVector3D scale);

    // Number of line segments the grid of one kind has.
    static qsizetype lineCount(const GridFrame &frame, const std::array<GridAxisLines, 3> &axes,
                               Kind kind);
    // Writes the segments into vertices, resized to fit (its capacity is
    // reused); returns the number of segments.
    static qsizetype build(const GridFrame &frame, const std::array<GridAxisLines, 3> &axes,
                           Kind kind, QByteArray &vertices);

    // Fills the shader grid: 2 rows of ShaderGridWidth RGBA float texels, row
    // 0 main lines, row 1 sub lines, red X, green Y, blue Z. Positions must be
    // normalised; those outside 0..1 have no line.
    static void fillShaderGrid(const std::array<GridAxisLines, 3> &axes, QVector3D scale,
                               QByteArray &texels);
};

#endif // GRIDLAYOUT_P_H
