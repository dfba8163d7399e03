#ifndef QBAR3DSERIES_H
#define QBAR3DSERIES_H

#include <qabstract3dseries.h>
#include <qbardataproxy.h>

#include <QtCore/qpoint.h>
#include <QtCore/qstringlist.h>
#include <QtGui/qcolor.h>

class QBar3DSeriesPrivate;

// A series of bars: the rows of bar data with their row and column labels,
// colours per row, the selected bar and the angle of the bar mesh.
class Q_PLOTARA_EXPORT QBar3DSeries : public QAbstract3DSeries
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QBar3DSeries)
    QML_UNCREATABLE("Trying to create uncreatable: QBar3DSeries, use Bar3DSeries instead.")
    QML_ADDED_IN_VERSION(6, 6)

    Q_PROPERTY(QBarDataProxy *dataProxy READ dataProxy WRITE setDataProxy NOTIFY dataProxyChanged)
    Q_PROPERTY(QPoint selectedBar READ selectedBar WRITE setSelectedBar NOTIFY selectedBarChanged)
    Q_PROPERTY(float meshAngle READ meshAngle WRITE setMeshAngle NOTIFY meshAngleChanged)
    Q_PROPERTY(QList<QColor> rowColors READ rowColors WRITE setRowColors NOTIFY rowColorsChanged)
    Q_PROPERTY(QStringList rowLabels READ rowLabels WRITE setRowLabels NOTIFY rowLabelsChanged)
    Q_PROPERTY(QStringList columnLabels READ columnLabels WRITE setColumnLabels NOTIFY columnLabelsChanged)
    Q_PROPERTY(QBarDataArray dataArray READ dataArray WRITE setDataArray NOTIFY dataArrayChanged)

public:
    explicit QBar3DSeries(QObject *parent = nullptr);
    explicit QBar3DSeries(QBarDataProxy *dataProxy, QObject *parent = nullptr);
    ~QBar3DSeries() override;

    QBarDataProxy *dataProxy() const;
    void setDataProxy(QBarDataProxy *proxy);

    QPoint selectedBar() const;
    void setSelectedBar(QPoint position);
    static QPoint invalidSelectionPosition();

    float meshAngle() const;
    void setMeshAngle(float angle);

    QList<QColor> rowColors() const;
    void setRowColors(const QList<QColor> &colors);
    QStringList rowLabels() const;
    void setRowLabels(const QStringList &labels);
    QStringList columnLabels() const;
    void setColumnLabels(const QStringList &labels);

    // The rows as they are; the graph reads them without a copy.
    const QBarDataArray &dataArray() const;
    void setDataArray(const QBarDataArray &newDataArray);
    void clearRow(qsizetype rowIndex);
    void clearArray();

    // Keeps the row labels in step with an edit of count rows at startIndex,
    // made after the rows changed; rows past the array have no labels.
    void fixRowLabels(qsizetype startIndex, qsizetype count, const QStringList &newLabels,
                      bool isInsert);

Q_SIGNALS:
    void dataProxyChanged(QBarDataProxy *proxy);
    void selectedBarChanged(QPoint position);
    void meshAngleChanged(float angle);
    void rowColorsChanged(const QList<QColor> &rowcolors);
    void rowLabelsChanged();
    void columnLabelsChanged();
    void dataArrayChanged(const QBarDataArray *array);

private:
    Q_DECLARE_PRIVATE(QBar3DSeries)
    Q_DISABLE_COPY_MOVE(QBar3DSeries)
};

#endif // QBAR3DSERIES_H
