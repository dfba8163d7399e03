#ifndef QCATEGORY3DAXIS_H
#define QCATEGORY3DAXIS_H

#include <qabstract3daxis.h>

class QCategory3DAxisPrivate;

// An axis of named categories, the rows and columns of a bar graph. Without
// labels of its own it shows the labels the graph derives from its data.
class Q_PLOTARA_EXPORT QCategory3DAxis : public QAbstract3DAxis
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Category3DAxis)
    QML_ADDED_IN_VERSION(6, 6)

    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY labelsChanged)

public:
    explicit QCategory3DAxis(QObject *parent = nullptr);
    ~QCategory3DAxis() override;

    QStringList labels() const override;
    void setLabels(const QStringList &labels) override;

Q_SIGNALS:
    void rowLabelsChanged();
    void columnLabelsChanged();

private:
    Q_DECLARE_PRIVATE(QCategory3DAxis)
    Q_DISABLE_COPY_MOVE(QCategory3DAxis)
};

#endif // QCATEGORY3DAXIS_H
