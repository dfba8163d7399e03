#ifndef AXISTICKER_P_H
#define AXISTICKER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <axisshaderitem_p.h>

#include <QtGui/qcolor.h>

// The tick marks along one axis, main ticks across the whole item and sub
// ticks on the part next to the plot area, drawn by one fragment shader.
class Q_PLOTARA_PRIVATE_EXPORT AxisTicker : public AxisShaderItem
{
    Q_OBJECT
    Q_PROPERTY(int origo READ origo WRITE setOrigo NOTIFY origoChanged)
    Q_PROPERTY(bool subTicksVisible READ subTicksVisible WRITE setSubTicksVisible NOTIFY subTicksVisibleChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal displacement READ displacement WRITE setDisplacement NOTIFY displacementChanged)
    Q_PROPERTY(QColor subTickColor READ subTickColor WRITE setSubTickColor NOTIFY subTickColorChanged)
    Q_PROPERTY(QColor tickColor READ tickColor WRITE setTickColor NOTIFY tickColorChanged)
    Q_PROPERTY(qreal subTickLineWidth READ subTickLineWidth WRITE setSubTickLineWidth NOTIFY subTickLineWidthChanged)
    Q_PROPERTY(qreal tickLineWidth READ tickLineWidth WRITE setTickLineWidth NOTIFY tickLineWidthChanged)
    Q_PROPERTY(qreal subTickScale READ subTickScale WRITE setSubTickScale NOTIFY subTickScaleChanged)
    Q_PROPERTY(qreal subTickLength READ subTickLength WRITE setSubTickLength NOTIFY subTickLengthChanged)
    Q_PROPERTY(bool isHorizontal READ isHorizontal WRITE setIsHorizontal NOTIFY isHorizontalChanged)

public:
    explicit AxisTicker(QQuickItem *parent = nullptr);
    ~AxisTicker() override;

    int origo() const { return m_origo; }
    void setOrigo(int origo);
    bool subTicksVisible() const { return m_subTicksVisible; }
    void setSubTicksVisible(bool visible);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    qreal displacement() const { return m_displacement; }
    void setDisplacement(qreal displacement);
    QColor subTickColor() const { return m_subTickColor; }
    void setSubTickColor(const QColor &color);
    QColor tickColor() const { return m_tickColor; }
    void setTickColor(const QColor &color);
    qreal subTickLineWidth() const { return m_subTickLineWidth; }
    void setSubTickLineWidth(qreal width);
    qreal tickLineWidth() const { return m_tickLineWidth; }
    void setTickLineWidth(qreal width);
    qreal subTickScale() const { return m_subTickScale; }
    void setSubTickScale(qreal scale);
    qreal subTickLength() const { return m_subTickLength; }
    void setSubTickLength(qreal length);
    bool isHorizontal() const { return m_isHorizontal; }
    // Also switches to the shader pair of that direction.
    void setIsHorizontal(bool horizontal);

Q_SIGNALS:
    void origoChanged();
    void subTicksVisibleChanged();
    void spacingChanged();
    void displacementChanged();
    void subTickColorChanged();
    void tickColorChanged();
    void subTickLineWidthChanged();
    void tickLineWidthChanged();
    void subTickScaleChanged();
    void subTickLengthChanged();
    void isHorizontalChanged();

protected:
    QString shaderName() const override;

private:
    int m_origo = 0;
    bool m_subTicksVisible = true;
    qreal m_spacing = 100;
    qreal m_displacement = 0;
    QColor m_subTickColor = QColor(150, 150, 150);
    QColor m_tickColor = QColor(Qt::white);
    qreal m_subTickLineWidth = 1.0;
    qreal m_tickLineWidth = 2.0;
    qreal m_subTickScale = 0.1;
    qreal m_subTickLength = 0.1;
    bool m_isHorizontal = false;
};

#endif // AXISTICKER_P_H
