#include <plotaratest.h>

#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qlineseries.h>
#include <qpieseries.h>

#include <QtCore/qfile.h>
#include <QtCore/qmath.h>
#include <QtGui/qstandarditemmodel.h>
#include <QtQml/qqml.h>
#include <QtTest/qtest.h>

#include <cmath>

namespace {

// A table model that QML fills from a list of rows.
class TableModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)

public:
    using QStandardItemModel::QStandardItemModel;

    QVariantList rows() const { return m_rows; }
    void setRows(const QVariantList &rows)
    {
        m_rows = rows;
        clear();
        for (const QVariant &row : rows) {
            QList<QStandardItem *> items;
            for (const QVariant &cell : row.toList()) {
                items.append(new QStandardItem);
                items.last()->setData(cell, Qt::EditRole);
            }
            appendRow(items);
        }
        emit rowsChanged();
    }

signals:
    void rowsChanged();

private:
    QVariantList m_rows;
};

QPointF polar(QPointF centre, qreal degrees, qreal distance)
{
    const qreal radians = qDegreesToRadians(degrees);
    return centre + QPointF(distance * std::sin(radians), -distance * std::cos(radians));
}

// The topmost row that shows the colour in any of the columns from left to
// right (every fourth), -1 when none does.
int topmostRow(const QImage &image, int left, int right, const QColor &color)
{
    for (int y = 0; y < 300; ++y) {
        for (int x = left; x <= right; x += 4) {
            if (PlotaraTest::colorsMatch(PlotaraTest::pixelColor(image, QPointF(x, y)), color, 40))
                return y;
        }
    }
    return -1;
}

} // namespace

// Mappers declared in QML over a model: the graphs they fill draw, and
// follow the model's edits.
class tst_QmlMappers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mappedGraphsDrawAndFollowTheModel();
};

void tst_QmlMappers::initTestCase()
{
    qmlRegisterType<TableModel>("PlotaraTest", 1, 0, "TableModel");
}

void tst_QmlMappers::mappedGraphsDrawAndFollowTheModel()
{
    QFile file(QStringLiteral(PLOTARA_TEST_DATA_DIR "/mappedgraphs.qml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    PlotaraTest::QmlWindow window(file.readAll(), QSize(1200, 300));
    QVERIFY2(window.rootObject(), qPrintable(window.errors()));
    QVERIFY(window.waitForExposed());
    QVERIFY(window.waitForFrames(2));
    auto *table = window.find<TableModel>(QStringLiteral("table"));
    auto *pieView = window.find<QGraphsView>(QStringLiteral("pieView"));
    QVERIFY(table && pieView);
    const QColor barColor(Qt::blue);
    const QList<QColor> colors = pieView->theme()->seriesColors();
    const QColor red(Qt::red);
    // The pie's centre and radius: 0.7 of half the smaller side.
    const QPointF centre(600, 150);
    const qreal radius = 0.7 * 0.5 * 300;

    QImage image = window.grab();
    // The line lies at y = 1 of 0 ... 4, in the lower half of the plot.
    const int lineRow = topmostRow(image, 200, 200, red);
    QVERIFY(lineRow > 150);
    // Bars of 1 of 0 ... 4 as well.
    const int barRow = topmostRow(image, 800, 1199, barColor);
    QVERIFY2(barRow > 150, qPrintable(QString::number(barRow)));
    // Slices of 1 and 3: 0 to 90 and 90 to 360 degrees.
    PLOTARA_COMPARE_PIXEL(image, polar(centre, 45, radius / 2), colors.at(0), 3);
    PLOTARA_COMPARE_PIXEL(image, polar(centre, 135, radius / 2), colors.at(1), 3);

    // y = 3 for both points, and a first slice as large as the second.
    table->setData(table->index(0, 1), 3);
    table->setData(table->index(1, 1), 3);
    table->setData(table->index(0, 2), 3);
    image = window.grab();
    const int movedRow = topmostRow(image, 200, 200, red);
    QVERIFY2(movedRow > 0 && movedRow < lineRow - 50,
             qPrintable(QStringLiteral("line at %1, before at %2").arg(movedRow).arg(lineRow)));
    const int grownRow = topmostRow(image, 800, 1199, barColor);
    QVERIFY2(grownRow > 0 && grownRow < barRow - 50,
             qPrintable(QStringLiteral("bars at %1, before at %2").arg(grownRow).arg(barRow)));
    PLOTARA_COMPARE_PIXEL(image, polar(centre, 135, radius / 2), colors.at(0), 3);
    PLOTARA_COMPARE_PIXEL(image, polar(centre, 225, radius / 2), colors.at(1), 3);
}

QTEST_MAIN(tst_QmlMappers)
#include "tst_qmlmappers.moc"
