#ifndef QPIESLICE_H
#define QPIESLICE_H

#include <plotaraglobal.h>

#include <QtCore/qobject.h>
#include <QtCore/qstring.h>
#include <QtGui/qcolor.h>
#include <QtGui/qfont.h>
#include <QtQml/qqml.h>

class QPieSeries;
class QPieSlicePrivate;

// One slice of a pie: its value, its share of the pie as the series computes
// it, how it looks and how its label is shown.
class Q_PLOTARA_EXPORT QPieSlice : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    QML_NAMED_ELEMENT(PieSlice)

    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool labelVisible READ isLabelVisible WRITE setLabelVisible NOTIFY labelVisibleChanged)
    Q_PROPERTY(LabelPosition labelPosition READ labelPosition WRITE setLabelPosition NOTIFY labelPositionChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY labelColorChanged)
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY labelFontChanged)
    Q_PROPERTY(qreal labelArmLengthFactor READ labelArmLengthFactor WRITE setLabelArmLengthFactor NOTIFY labelArmLengthFactorChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool exploded READ isExploded WRITE setExploded NOTIFY explodedChanged)
    Q_PROPERTY(qreal explodeDistanceFactor READ explodeDistanceFactor WRITE setExplodeDistanceFactor NOTIFY explodeDistanceFactorChanged)
    Q_PROPERTY(qreal percentage READ percentage NOTIFY percentageChanged)
    Q_PROPERTY(qreal startAngle READ startAngle NOTIFY startAngleChanged)
    Q_PROPERTY(qreal angleSpan READ angleSpan NOTIFY angleSpanChanged)

public:
    // Where the label goes: outside on an arm, or inside the slice with its
    // text horizontal, along the arc or along the radius.
    enum class LabelPosition {
        Outside,
        InsideHorizontal,
        InsideTangential,
        InsideNormal,
    };
    Q_ENUM(LabelPosition)

    explicit QPieSlice(QObject *parent = nullptr);
    QPieSlice(const QString &label, qreal value, QObject *parent = nullptr);
    ~QPieSlice() override;

    QString label() const;
    void setLabel(const QString &label);
    bool isLabelVisible() const;
    void setLabelVisible(bool visible);
    LabelPosition labelPosition() const;
    void setLabelPosition(LabelPosition position);
    // Invalid means the default, white.
    QColor labelColor() const;
    void setLabelColor(const QColor &color);
    QFont labelFont() const;
    void setLabelFont(const QFont &font);
    // Length of the arm's radial part as a fraction of the pie's radius.
    qreal labelArmLengthFactor() const;
    void setLabelArmLengthFactor(qreal factor);

    // Invalid colours mean the theme's colours for the slice.
    QColor color() const;
    void setColor(const QColor &color);
    QColor borderColor() const;
    void setBorderColor(const QColor &color);
    // A width of 0 or below means the theme's border width.
    qreal borderWidth() const;
    void setBorderWidth(qreal width);

    // Never negative: the magnitude of what is set is kept.
    qreal value() const;
    void setValue(qreal value);
    bool isExploded() const;
    void setExploded(bool exploded);
    // How far an exploded slice moves out, as a fraction of the radius.
    qreal explodeDistanceFactor() const;
    void setExplodeDistanceFactor(qreal factor);

    // Written by the series: the share of the sum, and where the slice
    // starts and how far it reaches, in degrees clockwise from 12 o'clock.
    qreal percentage() const;
    qreal startAngle() const;
    qreal angleSpan() const;

    QPieSeries *series() const;

Q_SIGNALS:
    void labelChanged();
    void labelVisibleChanged();
    void labelFontChanged();
    void labelColorChanged();
    void valueChanged();
    void explodedChanged();
    void explodeDistanceFactorChanged();
    void percentageChanged();
    void startAngleChanged();
    void angleSpanChanged();
    void sliceChanged();
    void labelPositionChanged();
    void labelArmLengthFactorChanged();
    void colorChanged();
    void borderColorChanged();
    void borderWidthChanged();

private:
    Q_DECLARE_PRIVATE(QPieSlice)
    Q_DISABLE_COPY_MOVE(QPieSlice)
};

#endif // QPIESLICE_H
