#include <plotaratest.h>
#include <shownview.h>

#include <pointnodes_p.h>
#include <linepath_p.h>
#include <pointrenderer_p.h>

#include <qlineseries.h>
#include <qvalueaxis.h>

#include <QtCore/qrandom.h>
#include <QtTest/qtest.h>

#include <cmath>

namespace {

const QByteArray Document = "import QtQuick\nimport Plotara\nGraphsView {\n"
                            "axisX: ValueAxis { max: 1000 }\naxisY: ValueAxis { min: -120; max: 120 }\n"
                            "LineSeries { objectName: \"line\" }\n}\n";

// Points of the named shape, made for the view's mapping.
QList<QPointF> shape(const QByteArray &kind, const PlotMapping &mapping)
{
    QList<QPointF> points;
    QRandomGenerator random(11);
    const QRectF plot = mapping.plot;
    // A point at a pixel of the plot area.
    const auto atPixel = [&](qreal x, qreal y) {
        return QPointF(mapping.unmapX(x), mapping.unmapY(y));
    };
    if (kind == "saw tooth") {
        // 200,000 points, about 200 to a pixel column.
        for (int i = 0; i < 200000; ++i)
            points.append(QPointF(i * 0.005, std::sin(i * 0.0001) * 100 + (i % 7) * 2));
    } else if (kind == "noise") {
        qreal walk = 0;
        for (int i = 0; i < 100000; ++i) {
            walk = qBound(-100.0, walk + random.bounded(2.0) - 1, 100.0);
            points.append(QPointF(i * 0.01, walk + random.bounded(10.0)));
        }
    } else if (kind == "half pixels") {
        // Every point on a pixel edge or centre, where edges of the stroke
        // pass through centres.
        qreal x = plot.left() + 3;
        qreal y = plot.center().y();
        while (x < plot.right() - 3) {
            points.append(atPixel(x, y));
            x += 0.5 * random.bounded(4);
            y = qBound(plot.top() + 3, y + 0.5 * (random.bounded(41) - 20), plot.bottom() - 3);
        }
    } else if (kind == "long segments") {
        // Steep, shallow and upright segments across many columns, some of
        // them leaving the plot area.
        for (int i = 0; i < 300; ++i) {
            points.append(atPixel(plot.left() - 20 + random.bounded(plot.width() + 40),
                                  plot.top() - 20 + random.bounded(plot.height() + 40)));
        }
    } else if (kind == "far out") {
        // Segments to points millions of pixels away, across the plot area.
        for (int i = 0; i < 200; ++i) {
            const qreal x = plot.left() + random.bounded(plot.width());
            const qreal far = (i % 2 ? 1 : -1) * 1e3 * std::pow(10.0, i % 18);
            points.append(atPixel(x, i % 3 ? plot.center().y() + random.bounded(50.0) : far));
        }
    } else if (kind == "flat and upright") {
        // Horizontal and vertical runs on whole and half pixels.
        qreal x = plot.left() + 10;
        qreal y = plot.top() + 10;
        for (int i = 0; x < plot.right() - 20 && i < 200; ++i) {
            points.append(atPixel(x, y));
            x += (i % 2) ? 0 : 2.5 + random.bounded(20);
            y = (i % 2) ? y : plot.top() + 10 + 0.5 * random.bounded(int(plot.height() * 2 - 40));
        }
    }
    return points;
}

} // namespace

// How a line's stroke is written: by pixel columns where that draws the same
// pixels as its triangles, as triangles otherwise.
class tst_LineStroke : public QObject
{
    Q_OBJECT

private slots:
    void strokeByColumnsDrawsTheSamePixels_data();
    void strokeByColumnsDrawsTheSamePixels();
    void strokeStaysTrianglesWhereColumnsWouldDiffer_data();
    void strokeStaysTrianglesWhereColumnsWouldDiffer();
    void strokeKeepingMostTrianglesTurnsToTriangles();
    void streamedLineDrawsAsDrawnAfresh_data();
    void streamedLineDrawsAsDrawnAfresh();

private:
    using Graph = PlotaraTest::ShownView<PointRenderer>;
};

void tst_LineStroke::strokeByColumnsDrawsTheSamePixels_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("cap");
    // Dense paths (more points than columns) are stroked by columns by
    // default; the others here on request.
    QTest::newRow("saw tooth, hairline") << QByteArray("saw tooth") << 0.0 << int(Qt::SquareCap);
    QTest::newRow("saw tooth, 1 px") << QByteArray("saw tooth") << 1.0 << int(Qt::SquareCap);
    QTest::newRow("saw tooth, 3 px, round caps")
            << QByteArray("saw tooth") << 3.0 << int(Qt::RoundCap);
    QTest::newRow("noise, 1 px") << QByteArray("noise") << 1.0 << int(Qt::SquareCap);
    QTest::newRow("noise, 2 px, flat caps") << QByteArray("noise") << 2.0 << int(Qt::FlatCap);
    QTest::newRow("half pixels, hairline") << QByteArray("half pixels") << 0.0 << int(Qt::SquareCap);
    QTest::newRow("half pixels, 1 px") << QByteArray("half pixels") << 1.0 << int(Qt::FlatCap);
    QTest::newRow("half pixels, 2 px") << QByteArray("half pixels") << 2.0 << int(Qt::SquareCap);
    QTest::newRow("long segments, 1 px") << QByteArray("long segments") << 1.0 << int(Qt::SquareCap);
    QTest::newRow("long segments, 5 px, round caps")
            << QByteArray("long segments") << 5.0 << int(Qt::RoundCap);
    QTest::newRow("far out, 1 px") << QByteArray("far out") << 1.0 << int(Qt::SquareCap);
    QTest::newRow("flat and upright, 1 px")
            << QByteArray("flat and upright") << 1.0 << int(Qt::SquareCap);
    QTest::newRow("flat and upright, 2 px, flat caps")
            << QByteArray("flat and upright") << 2.0 << int(Qt::FlatCap);
}

void tst_LineStroke::strokeByColumnsDrawsTheSamePixels()
{
    QFETCH(QByteArray, kind);
    QFETCH(qreal, width);
    QFETCH(int, cap);
    Graph graph;
    QVERIFY(graph.show(Document, QSize(1100, 500)));
    auto *line = graph.window->find<QLineSeries>(QStringLiteral("line"));
    line->setWidth(width);
    line->setCapStyle(Qt::PenCapStyle(cap));
    const QList<QPointF> points = shape(kind, graph.renderer->currentMapping());
    QVERIFY(points.size() > 100);
    const bool dense = points.size() > 2000;
    if (!dense)
        graph.renderer->setStrokesByColumn(LineNode::ByColumn::Always);
    line->replace(points);
    const QImage byColumns = graph.window->grab();
    const LineNode *node = graph.renderer->lineNode(line);
    QVERIFY(node && node->strokedByColumn());
    QVERIFY(node->columnRectangleCount() > 0);
    // Two triangles for each rectangle, and those kept where the rasterizer
    // decides.
    const qsizetype triangles = 2 * node->columnRectangleCount() + node->keptTriangleCount();

    graph.renderer->setStrokesByColumn(LineNode::ByColumn::Never);
    const QImage byTriangles = graph.window->grab();
    QVERIFY(!node->strokedByColumn());
    // A dense path takes far fewer triangles by columns.
    if (dense) {
        QVERIFY2(3 * triangles < node->geometry()->vertexCount() / 3,
                 qPrintable(QString::number(triangles)));
    }
    const int differing = PlotaraTest::differingPixels(byColumns, byTriangles);
    QVERIFY2(differing == 0, qPrintable(QString::number(differing)));
}

void tst_LineStroke::strokeStaysTrianglesWhereColumnsWouldDiffer_data()
{
    QTest::addColumn<QByteArray>("document");
    const QByteArray line = "axisX: ValueAxis { max: 1000 }\naxisY: ValueAxis { min: -120; max: 120 }\n"
                            "LineSeries { objectName: \"line\"; width: 3";
    // Overlapping triangles blend twice where the stroke is translucent.
    QTest::newRow("translucent colour")
            << "import QtQuick\nimport Plotara\nGraphsView {\n" + line
                    + "; color: \"#80d02020\" }\n}\n";
    QTest::newRow("translucent view")
            << "import QtQuick\nimport Plotara\nGraphsView { opacity: 0.5\n" + line + " }\n}\n";
    // Pixel centres fall elsewhere on the line.
    QTest::newRow("view between pixels")
            << "import QtQuick\nimport Plotara\nItem {\nGraphsView { objectName: \"view\"; x: 0.5; "
               "width: 1000; height: 500\n" + line + " }\n}\n}\n";
    QTest::newRow("view scaled")
            << "import QtQuick\nimport Plotara\nItem {\nGraphsView { objectName: \"view\"; scale: 0.7; "
               "width: 1000; height: 500\n" + line + " }\n}\n}\n";
    // Drawn into a texture first.
    QTest::newRow("layer")
            << "import QtQuick\nimport Plotara\nGraphsView { layer.enabled: true\n" + line + " }\n}\n";
}

void tst_LineStroke::strokeStaysTrianglesWhereColumnsWouldDiffer()
{
    QFETCH(QByteArray, document);
    Graph graph;
    QVERIFY(graph.show(document, QSize(1100, 500)));
    auto *line = graph.window->find<QLineSeries>(QStringLiteral("line"));
    graph.renderer->setStrokesByColumn(LineNode::ByColumn::Always);
    line->replace(shape("long segments", graph.renderer->currentMapping()));
    const QImage image = graph.window->grab();
    const LineNode *node = graph.renderer->lineNode(line);
    QVERIFY(node);
    QVERIFY(!node->strokedByColumn());
    graph.renderer->setStrokesByColumn(LineNode::ByColumn::Never);
    QCOMPARE(PlotaraTest::differingPixels(image, graph.window->grab()), 0);
}

// About a thousand points to a pixel column, rising or falling across each
// column with a short saw tooth on top: the points the path
// keeps lie at the columns' edges, where only the rasterizer decides the
// pixels beside the strokes, so the stroke by columns keeps most triangles
// and the next paths are triangles, drawing the same pixels.
void tst_LineStroke::strokeKeepingMostTrianglesTurnsToTriangles()
{
    Graph graph;
    QVERIFY(graph.show(Document, QSize(1100, 500)));
    auto *line = graph.window->find<QLineSeries>(QStringLiteral("line"));
    line->setWidth(1);
    QList<QPointF> points;
    QList<QPointF> shifted;
    for (int i = 0; i < 1000000; ++i) {
        const qreal y = std::sin(i * 0.001) * 100 + (i % 7);
        points.append(QPointF(i / 1000.0, y));
        shifted.append(QPointF(i / 1000.0, y + 5));
    }
    line->replace(points);
    graph.window->grab();
    const LineNode *node = graph.renderer->lineNode(line);
    QVERIFY(node->strokedByColumn());
    const qsizetype path = qsizetype(graph.renderer->linePath(line)->points().size());
    QVERIFY2(2 * (2 * node->columnRectangleCount() + node->keptTriangleCount()) > 3 * path,
             qPrintable(QString::number(node->keptTriangleCount())));

    line->replace(shifted);
    const QImage byTriangles = graph.window->grab();
    QVERIFY(!node->strokedByColumn());
    graph.renderer->setStrokesByColumn(LineNode::ByColumn::Always);
    const QImage byColumns = graph.window->grab();
    QVERIFY(node->strokedByColumn());
    QCOMPARE(PlotaraTest::differingPixels(byColumns, byTriangles), 0);
}

void tst_LineStroke::streamedLineDrawsAsDrawnAfresh_data()
{
    QTest::addColumn<bool>("following");
    // A fixed axis: the path is updated at both ends; a following axis moves
    // every point.
    QTest::newRow("fixed axis") << false;
    QTest::newRow("following axis") << true;
}

// A window of points streamed through the view, a block in at the back and
// one out at the front per frame: the last frame draws what the same points
// draw afresh, through every point and as triangles.
void tst_LineStroke::streamedLineDrawsAsDrawnAfresh()
{
    QFETCH(bool, following);
    Graph graph;
    const QByteArray document = "import QtQuick\nimport Plotara\nGraphsView {\n"
                                "axisX: ValueAxis { max: 20000 }\n"
                                "axisY: ValueAxis { min: -120; max: 120 }\n"
                                "LineSeries { objectName: \"line\"; width: 1 }\n}\n";
    QVERIFY(graph.show(document, QSize(900, 400)));
    auto *line = graph.window->find<QLineSeries>(QStringLiteral("line"));
    auto *axisX = qobject_cast<QValueAxis *>(graph.view->axisX());
    constexpr int Window = 20000;
    constexpr int Step = 700;
    QRandomGenerator random(5);
    QList<QPointF> all;
    qreal walk = 0;
    for (int i = 0; i < Window + 12 * Step; ++i) {
        walk = qBound(-100.0, walk + random.bounded(2.0) - 1, 100.0);
        all.append(QPointF(i, walk + (i % 9)));
    }
    line->replace(all.mid(0, Window));
    QVERIFY(graph.window->waitForFrames(1));
    for (int frame = 1; frame <= 12; ++frame) {
        line->removeMultiple(0, Step);
        line->append(all.mid(Window + (frame - 1) * Step, Step));
        if (following)
            axisX->setRange(frame * Step, frame * Step + Window);
        QVERIFY(graph.window->waitForFrames(1));
    }
    const QImage streamed = graph.window->grab();
    QVERIFY(graph.renderer->lineNode(line)->strokedByColumn());

    graph.renderer->setReducesPaths(false);
    graph.renderer->setStrokesByColumn(LineNode::ByColumn::Never);
    line->replace(all.mid(12 * Step, Window));
    const QImage afresh = graph.window->grab();
    QCOMPARE(graph.renderer->linePath(line)->sourceCount(), qsizetype(Window));
    const int differing = PlotaraTest::differingPixels(streamed, afresh);
    QVERIFY2(differing == 0, qPrintable(QString::number(differing)));
}

QTEST_MAIN(tst_LineStroke)
#include "tst_linestroke.moc"
