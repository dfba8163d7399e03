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
    // The least angle, in degrees, between a label's face and the line of
    // sight: a label that would lie flatter (on the floor as seen from the
    // floor's height, say) turns towards the camera until it is this steep.
    static constexpr float MinViewAngle = 30.0f;
    // How far labels lying on the floor inside a polar box are lifted off
    // it: above the grid lines (0.01), clear of the floor in depth.
    static constexpr float FloorLift = 0.02f;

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
        // -1 puts the X and Z labels and titles on the edges opposite the
        // floor, beside a horizontal grid drawn there.
        int horizontalFlipFactor = 1;
        // The rotation that faces the camera, for labels that lean towards it.
        QQuaternion cameraRotation;
    };

    struct Placement
    {
        QVector3D position;
        QQuaternion rotation;
    };

    // Whether some label or title turns to stay in view (MinViewAngle) when
    // the camera has this rotation; a camera that turns elsewhere leaves
    // every label as it lies.
    static bool turnsWithView(const QQuaternion &cameraRotation);

    // The size of a label in the scene: the node scale of a label whose
    // texture is width x height pixels, and how far its half width reaches.
    static float fontScaleFactor(float pointSize);
    // The point size labels are measured with: the font's point size, or
    // its pixel size in points, or 12 for a font with neither.
    static float pointSizeOf(const QFont &font);
    static QVector3D labelScale(float pointSize, float width, float height);
    static float labelAdjustment(float width);
    // A label's texture is at most this many pixels wide or high: a larger
    // one cannot be made on every GPU (a text beyond it is cut at the sides).
    static constexpr float MaxTextureExtent = 4096.0f;
    static float textureExtent(float pixels) { return qBound(1.0f, pixels, MaxTextureExtent); }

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
    // A label at position with rotation, turned as far as it takes to face
    // the camera at least at MinViewAngle, swinging about anchor (the point
    // of the box's edge it stands out from).
    static Placement inView(QVector3D position, QQuaternion rotation, QVector3D anchor,
                            const Frame &frame);
    // A title turns with its labels unless it is fixed.
    static QQuaternion titleRotation(QQuaternion base, const Frame &frame, bool fixed,
                                     float autoRotation);
};

#endif // LABELLAYOUT_P_H
