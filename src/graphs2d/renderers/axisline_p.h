#ifndef AXISLINE_P_H
#define AXISLINE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <axisshaderitem_p.h>

#include <QtGui/qcolor.h>

// The line of one axis along the edge of the plot area, a smoothed bar
// centred in the item.
class Q_PLOTARA_PRIVATE_EXPORT AxisLine : public AxisShaderItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(bool isHorizontal READ isHorizontal WRITE setIsHorizontal NOTIFY isHorizontalChanged)

public:
    explicit AxisLine(QQuickItem *parent = nullptr);
    ~AxisLine() override;

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    bool isHorizontal() const { return m_isHorizontal; }
    // Takes effect at the next loadShaders().
    void setIsHorizontal(bool horizontal);

Q_SIGNALS:
    void colorChanged();
    void lineWidthChanged();
    void isHorizontalChanged();

protected:
    QString shaderName() const override;

private:
    QColor m_color = QColor(Qt::white);
    qreal m_lineWidth = 2.0;
    bool m_isHorizontal = false;
};

#endif // AXISLINE_P_H
