#ifndef Q3DSCENE_P_H
#define Q3DSCENE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <q3dscene.h>

#include <QtCore/private/qobject_p.h>
#include <QtCore/qsize.h>

// What changed in a scene since it was last synchronised.
enum class Q3DSceneChange : quint32 {
    Viewport = 1u << 0,
    PrimarySubViewport = 1u << 1,
    SecondarySubViewport = 1u << 2,
    SecondarySubviewOnTop = 1u << 3,
    SlicingActive = 1u << 4,
    DevicePixelRatio = 1u << 5,
    SelectionQueryPosition = 1u << 6,
    GraphPositionQuery = 1u << 7,
    WindowSize = 1u << 8,
};
Q_DECLARE_FLAGS(Q3DSceneChanges, Q3DSceneChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(Q3DSceneChanges)

class Q_PLOTARA_PRIVATE_EXPORT Q3DScenePrivate : public QObjectPrivate
{
    Q_DECLARE_PUBLIC(Q3DScene)

public:
    Q3DScenePrivate();
    ~Q3DScenePrivate() override;

    static Q3DScenePrivate *get(Q3DScene *scene) { return scene->d_func(); }

    void setViewport(QRect viewport);
    void setViewportSize(int width, int height);
    void setWindowSize(QSize size);
    void markDirty();
    // Copies every flagged value into other, clearing the flags of both.
    void sync(Q3DScenePrivate &other);
    static bool isInArea(QRect area, int x, int y);

    // The sub-viewport rule: validates, grows the viewport around it, stores.
    // Returns whether the stored rectangle changed.
    bool assignSubViewport(QRect &stored, QRect subViewport, Q3DSceneChange bit);
    // Store, flag, emit and ask for a frame when value differs.
    template <typename T, typename Signal>
    void assignAndNotify(T &field, const T &value, Q3DSceneChange bit, Signal changed);
    void updateDefaultViewports();

    QRect viewport;
    QRect primarySubViewport;
    QRect secondarySubViewport;
    bool secondarySubviewOnTop = true;
    float devicePixelRatio = 1.0f;
    bool slicingActive = false;
    QPoint selectionQueryPosition = Q3DScene::invalidSelectionPoint();
    QPoint graphPositionQuery = Q3DScene::invalidSelectionPoint();
    QSize windowSize = QSize(0, 0);
    QRect defaultSmallViewport;
    QRect defaultLargeViewport;
    bool sceneDirty = true;
    Q3DSceneChanges changes = Q3DSceneChange::Viewport | Q3DSceneChange::PrimarySubViewport
            | Q3DSceneChange::SecondarySubViewport | Q3DSceneChange::SecondarySubviewOnTop
            | Q3DSceneChange::SlicingActive | Q3DSceneChange::DevicePixelRatio
            | Q3DSceneChange::WindowSize;
};

#endif // Q3DSCENE_P_H
