#ifndef LABELLAYOUT_P_H
#define LABELLAYOUT_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtGui/qfont.h>
#include <QtGui/qquaternion.h>
#include <QtGui/qvector3d.h>

// Where the axis labels and titles of a 3D graph go. Labels lie on the box
// edges nearest the camera, titles beyond them, all turned so that they read
// the right way round from the camera's side; labelAutoRotation leans them
// towards the camera.
class Q_PLOTARA_PRIVATE_EXPORT LabelLayout
{
public:
    static constexpr float LabelMargin = 0.1f;

    struct Frame
    {
        QVector3D scale{ 1.0f, 1.0f, 1.0f }; // scaleWithBackground
        QVector3D margin; // backgroundScaleMargin
        bool cameraBelow = false;
        bool facingPositiveX = false;
        bool facingPositiveZ = false;
        bool polar = false;
        float polarRadius = 2.0f;
        float radialLabelOffset = 1.0f;
        // The rotation that faces the camera, for labels that lean towards it.
        QQuaternion cameraRotation;
    };

    struct Placement
    {
        QVector3D position;
        QQuaternion rotation;
    };

    // The size of a label in the scene: the node scale of a label whose
    // texture is width x height pixels, and how far its half width reaches.
    static float fontScaleFactor(float pointSize);
    // The point size labels are measured with: the font's point size, or
    // its pixel size in points, or 12 for a font with neither.
    static float pointSizeOf(const QFont &font);
    static QVector3D labelScale(float pointSize, float width, float height);
    static float labelAdjustment(float width);

    // Label i of an axis at scene coordinate (value axes) or normalised
    // position p (polar). adjustment is labelAdjustment of the label width;
    // autoRotation the axis' labelAutoRotation in degrees.
    static Placement xLabel(const Frame &frame, float x, float p, float adjustment,
                            float autoRotation);
    static Placement yLabel(const Frame &frame, float y, bool secondSet, float adjustment,
                            float autoRotation);
    static Placement zLabel(const Frame &frame, float z, float p, float adjustment,
                            float autoRotation);

    // Titles: offset is the axis' titleOffset, labelExtent how far the labels
    // reach out from the box, titleHeight the title's height in the scene.
    static Placement xTitle(const Frame &frame, float offset, float labelExtent, float titleHeight,
                            bool fixed, float autoRotation);
    static Placement yTitle(const Frame &frame, float offset, float labelExtent, float titleHeight,
                            bool fixed, float autoRotation);
    static Placement zTitle(const Frame &frame, float offset, float labelExtent, float titleHeight,
                            bool fixed, float autoRotation);

    // The x of the radial (Z) labels of a polar graph.
    static float radialLabelX(const Frame &frame);

private:
    static QQuaternion leaning(QQuaternion base, const Frame &frame, float autoRotation);
    // A title turns with its labels unless it is fixed.
    static QQuaternion titleRotation(QQuaternion base, const Frame &frame, bool fixed,
                                     float autoRotation);
};

#endif // LABELLAYOUT_P_H
