#ifndef QAREASERIES_H
#define QAREASERIES_H

#include <qabstractseries.h>

#include <QtGui/qcolor.h>
#include <QtQml/qqml.h>

class QAreaSeriesPrivate;
class QXYSeries;

// The region between an upper line or spline series and a lower one, or
// the line y = 0 when there is no lower series. The boundary series are not
// owned and need not be in the view.
class Q_PLOTARA_EXPORT QAreaSeries : public QAbstractSeries
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AreaSeries)

    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor selectedColor READ selectedColor WRITE setSelectedColor NOTIFY selectedColorChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(QColor selectedBorderColor READ selectedBorderColor WRITE setSelectedBorderColor NOTIFY selectedBorderColorChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QXYSeries *upperSeries READ upperSeries WRITE setUpperSeries NOTIFY upperSeriesChanged)
    Q_PROPERTY(QXYSeries *lowerSeries READ lowerSeries WRITE setLowerSeries NOTIFY lowerSeriesChanged)

public:
    explicit QAreaSeries(QObject *parent = nullptr);
    ~QAreaSeries() override;

    SeriesType type() const override;

    // Colours with alpha 0 mean the theme's colours (for the selected ones:
    // the normal colours, lighter).
    QColor color() const;
    void setColor(const QColor &color);
    QColor selectedColor() const;
    void setSelectedColor(const QColor &color);
    QColor borderColor() const;
    void setBorderColor(const QColor &color);
    QColor selectedBorderColor() const;
    void setSelectedBorderColor(const QColor &color);
    // -1 means the theme's border width; other negative widths draw no border.
    qreal borderWidth() const;
    void setBorderWidth(qreal width);
    bool isSelected() const;
    void setSelected(bool selected);

    QXYSeries *upperSeries() const;
    void setUpperSeries(QXYSeries *series);
    QXYSeries *lowerSeries() const;
    void setLowerSeries(QXYSeries *series);

Q_SIGNALS:
    void colorChanged(QColor newColor);
    void selectedColorChanged(QColor newSelectedColor);
    void borderColorChanged(QColor newBorderColor);
    void selectedBorderColorChanged(QColor newSelectedBorderColor);
    void borderWidthChanged();
    void selectedChanged();
    void upperSeriesChanged();
    void lowerSeriesChanged();

private:
    Q_DECLARE_PRIVATE(QAreaSeries)
    Q_DISABLE_COPY_MOVE(QAreaSeries)
};

#endif // QAREASERIES_H
