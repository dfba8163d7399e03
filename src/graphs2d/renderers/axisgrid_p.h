#ifndef AXISGRID_P_H
#define AXISGRID_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <axisshaderitem_p.h>

#include <QtCore/qpoint.h>
#include <QtGui/qcolor.h>
#include <QtGui/qvector4d.h>

// The plot-area background with its grid and sub-grid lines, drawn by one
// fragment shader whatever the number of lines.
class Q_PLOTARA_PRIVATE_EXPORT AxisGrid : public AxisShaderItem
{
    Q_OBJECT
    Q_PROPERTY(int origo READ origo WRITE setOrigo NOTIFY origoChanged)
    Q_PROPERTY(QVector4D gridVisibility READ gridVisibility WRITE setGridVisibility NOTIFY gridVisibilityChanged)
    Q_PROPERTY(qreal gridWidth READ gridWidth WRITE setGridWidth NOTIFY gridWidthChanged)
    Q_PROPERTY(qreal gridHeight READ gridHeight WRITE setGridHeight NOTIFY gridHeightChanged)
    Q_PROPERTY(QPointF gridMovement READ gridMovement WRITE setGridMovement NOTIFY gridMovementChanged)
    Q_PROPERTY(QColor subGridColor READ subGridColor WRITE setSubGridColor NOTIFY subGridColorChanged)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor NOTIFY gridColorChanged)
    Q_PROPERTY(QColor plotAreaBackgroundColor READ plotAreaBackgroundColor WRITE setPlotAreaBackgroundColor NOTIFY plotAreaBackgroundColorChanged)
    Q_PROPERTY(qreal subGridLineWidth READ subGridLineWidth WRITE setSubGridLineWidth NOTIFY subGridLineWidthChanged)
    Q_PROPERTY(qreal gridLineWidth READ gridLineWidth WRITE setGridLineWidth NOTIFY gridLineWidthChanged)
    Q_PROPERTY(qreal verticalSubGridScale READ verticalSubGridScale WRITE setVerticalSubGridScale NOTIFY verticalSubGridScaleChanged)
    Q_PROPERTY(qreal horizontalSubGridScale READ horizontalSubGridScale WRITE setHorizontalSubGridScale NOTIFY horizontalSubGridScaleChanged)

public:
    explicit AxisGrid(QQuickItem *parent = nullptr);
    ~AxisGrid() override;

    int origo() const { return m_origo; }
    void setOrigo(int origo);
    QVector4D gridVisibility() const { return m_gridVisibility; }
    void setGridVisibility(QVector4D visibility);
    qreal gridWidth() const { return m_gridWidth; }
    void setGridWidth(qreal width);
    qreal gridHeight() const { return m_gridHeight; }
    void setGridHeight(qreal height);
    QPointF gridMovement() const { return m_gridMovement; }
    void setGridMovement(QPointF movement);
    QColor subGridColor() const { return m_subGridColor; }
    void setSubGridColor(const QColor &color);
    QColor gridColor() const { return m_gridColor; }
    void setGridColor(const QColor &color);
    QColor plotAreaBackgroundColor() const { return m_plotAreaBackgroundColor; }
    void setPlotAreaBackgroundColor(const QColor &color);
    qreal subGridLineWidth() const { return m_subGridLineWidth; }
    void setSubGridLineWidth(qreal width);
    qreal gridLineWidth() const { return m_gridLineWidth; }
    void setGridLineWidth(qreal width);
    qreal verticalSubGridScale() const { return m_verticalSubGridScale; }
    void setVerticalSubGridScale(qreal scale);
    qreal horizontalSubGridScale() const { return m_horizontalSubGridScale; }
    void setHorizontalSubGridScale(qreal scale);

Q_SIGNALS:
    void origoChanged();
    void gridVisibilityChanged();
    void gridWidthChanged();
    void gridHeightChanged();
    void gridMovementChanged();
    void subGridColorChanged();
    void gridColorChanged();
    void plotAreaBackgroundColorChanged();
    void subGridLineWidthChanged();
    void gridLineWidthChanged();
    void verticalSubGridScaleChanged();
    void horizontalSubGridScaleChanged();

protected:
    QString shaderName() const override;

private:
    int m_origo = 0;
    QVector4D m_gridVisibility = QVector4D(1, 1, 1, 1);
    qreal m_gridWidth = 100;
    qreal m_gridHeight = 100;
    QPointF m_gridMovement;
    QColor m_subGridColor = QColor(150, 150, 150);
    QColor m_gridColor = QColor(Qt::white);
    QColor m_plotAreaBackgroundColor = QColor(0, 0, 0, 0);
    qreal m_subGridLineWidth = 1.0;
    qreal m_gridLineWidth = 2.0;
    qreal m_verticalSubGridScale = 0.1;
    qreal m_horizontalSubGridScale = 0.1;
};

#endif // AXISGRID_P_H
