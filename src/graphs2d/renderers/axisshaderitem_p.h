#ifndef AXISSHADERITEM_P_H
#define AXISSHADERITEM_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>
#include <plotarachange_p.h>

#include <QtGui/qvector3d.h>
#include <QtQuick/private/qquickshadereffect_p.h>

// The base of the shader items that draw the grid, the ticks and the axis
// lines. Each derived item feeds its shader's uniform block from Qt
// properties of the same names; this base holds the two that all of them
// have, the item size in pixels and the edge smoothing.
class Q_PLOTARA_PRIVATE_EXPORT AxisShaderItem : public QQuickShaderEffect
{
    Q_OBJECT
    Q_PROPERTY(QVector3D iResolution READ iResolution NOTIFY iResolutionChanged)
    Q_PROPERTY(qreal smoothing READ smoothing WRITE setSmoothing NOTIFY smoothingChanged)

public:
    explicit AxisShaderItem(QQuickItem *parent = nullptr);
    ~AxisShaderItem() override;

    QVector3D iResolution() const { return m_iResolution; }
    qreal smoothing() const { return m_smoothing; }
    void setSmoothing(qreal smoothing);

    // Sets the item's pair of precompiled shaders, fragment shader first.
    void loadShaders();
    // Completes an item made from C++, which loads its shaders once it has
    // a window.
    void complete();

Q_SIGNALS:
    void iResolutionChanged();
    void smoothingChanged();

protected:
    // The resource names of the item's shader pair, without the ".qsb".
    virtual QString shaderName() const = 0;

    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

    // The setter of every uniform property: store and announce on change,
    // floating-point values compared fuzzily.
    template <typename Item, typename T, typename U>
    void assign(T &field, U &&value, void (Item::*changed)())
    {
        if (Plotara::assignIfChanged(field, std::forward<U>(value), Plotara::Compare::Fuzzy))
            emit (static_cast<Item *>(this)->*changed)();
    }

private:
    QVector3D m_iResolution;
    qreal m_smoothing = 1.0;
};

#endif // AXISSHADERITEM_P_H
