#include <allocationcounter.h>
#include <columnstroke_p.h>
#include <linepath_p.h>
#include <linestroke_p.h>
#include <parallelchunks_p.h>
#include <plotmapping_p.h>

#include <QtCore/qrandom.h>
#include <QtTest/qtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

namespace {

// A 1000-pixel-wide plot area showing x in [0, 1000) and y in [-150, 150].
const QRectF Plot(80, 20, 1000, 600);
PlotMapping plotMapping(qreal xMax = 1000)
{
    return PlotMapping::make(Plot, 0, xMax, xMax, -150, 150, 300);
}

// The workload's signal: a slow sine with a fast saw-tooth.
QList<QPointF> signal(qsizetype from, qsizetype count, qreal step)
{
    QList<QPointF> points;
    points.reserve(count);
    for (qsizetype i = from; i < from + count; ++i)
        points.append(QPointF(i * step, std::sin(i * 0.001) * 100 + (i % 7)));
    return points;
}

bool samePath(const LinePath &a, const LinePath &b)
{
    const std::vector<PathPoint> &p = a.points();
    const std::vector<PathPoint> &q = b.points();
    if (p.size() != q.size())
        return false;
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i].x != q[i].x || p[i].y != q[i].y || p[i].source != q[i].source)
            return false;
    }
    return true;
}

} // namespace

// The line path: how a series' points become the polyline that is stroked.
class tst_LinePath : public QObject
{
    Q_OBJECT

private slots:
    void denseColumnsKeepFirstExtremesAndLast();
    void sparsePointsAllStay();
    void pointsFarOutsideCollapse();
    void updateMatchesRebuild_data();
    void updateMatchesRebuild();
    void manyPointsReduceAsInOnePass_data();
    void manyPointsReduceAsInOnePass();
    void zeroRangeMapsFinitely();
    void strokeVertexCountIsExact_data();
    void strokeVertexCountIsExact();
    void strokeSplitIntoRangesGivesTheWholeStroke_data();
    void strokeSplitIntoRangesGivesTheWholeStroke();
    void streamedFramesAllocateNothingOnceWarm();
    void chunkedPassesRunEveryChunkOnce();
};

void tst_LinePath::denseColumnsKeepFirstExtremesAndLast()
{
    // Ten points in one pixel column: first, highest, lowest and last stay
    // with the points beside them, in the order they came; the seventh
    // point, beside none of them, goes.
    const QList<QPointF> points{ { 10.0, 0 },  { 10.1, 50 }, { 10.2, -20 }, { 10.3, 100 },
                                 { 10.4, 10 }, { 10.5, -90 }, { 10.6, 5 },  { 10.7, 0 },
                                 { 10.8, 3 },  { 10.9, 7 } };
    LinePath path;
    path.rebuild(points.constData(), points.size(), plotMapping(), LinePath::guardOf(0.5));
    QList<qsizetype> sources;
    for (const PathPoint &p : path.points())
        sources.append(p.source);
    QCOMPARE(sources, (QList<qsizetype>{ 0, 1, 2, 3, 4, 5, 6, 8, 9 }));
}

void tst_LinePath::sparsePointsAllStay()
{
    const QList<QPointF> points = signal(0, 500, 2.0);
    LinePath path;
    path.rebuild(points.constData(), points.size(), plotMapping(), 3);
    QCOMPARE(qsizetype(path.points().size()), points.size());
    const PlotMapping mapping = plotMapping();
    for (size_t i = 0; i < path.points().size(); ++i)
        QCOMPARE(path.points()[i].y, float(mapping.mapY(points.at(qsizetype(i)).y())));
}

void tst_LinePath::pointsFarOutsideCollapse()
{
    // 1,000 points left of the plot area and 1,000 right of it draw nothing
    // there: each run keeps at most ten of its points.
    QList<QPointF> points = signal(-2000, 1000, 1.0);
    points.append(signal(2000, 1000, 1.0));
    LinePath path;
    path.rebuild(points.constData(), points.size(), plotMapping(), 3);
    QVERIFY(path.points().size() <= 20);
    QCOMPARE(path.points().front().source, 0);
    QCOMPARE(path.points().back().source, points.size() - 1);
}

void tst_LinePath::updateMatchesRebuild_data()
{
    QTest::addColumn<qsizetype>("initial");
    QTest::addColumn<qsizetype>("appended");
    QTest::addColumn<qsizetype>("removedAtFront");
    QTest::addColumn<qreal>("step");
    // Whether the path can follow without a rebuild.
    QTest::addColumn<bool>("extends");

    QTest::newRow("dense append") << qsizetype(100000) << qsizetype(1000) << qsizetype(0) << 0.001
                                  << true;
    QTest::newRow("dense window") << qsizetype(100000) << qsizetype(1000) << qsizetype(1000)
                                  << 0.001 << true;
    QTest::newRow("sparse window") << qsizetype(300) << qsizetype(7) << qsizetype(5) << 3.0 << true;
    QTest::newRow("one point more") << qsizetype(5000) << qsizetype(1) << qsizetype(0) << 0.01
                                    << true;
    QTest::newRow("window inside one column") << qsizetype(5000) << qsizetype(3) << qsizetype(3)
                                              << 0.00001 << false;
}

void tst_LinePath::updateMatchesRebuild()
{
    QFETCH(qsizetype, initial);
    QFETCH(qsizetype, appended);
    QFETCH(qsizetype, removedAtFront);
    QFETCH(qreal, step);
    QFETCH(bool, extends);

    QList<QPointF> points = signal(0, initial, step);
    LinePath updated;
    updated.rebuild(points.constData(), points.size(), plotMapping(), 3);
    // Several rounds, as a stream runs.
    for (int round = 0; round < 5; ++round) {
        const qsizetype next = round * appended + initial;
        points.append(signal(next, appended, step));
        points.remove(0, removedAtFront);
        const qsizetype unchanged = points.size() - appended;
        const bool followed =
                updated.update(points.constData(), points.size(), removedAtFront, unchanged);
        QCOMPARE(followed, extends);
        if (!followed)
            updated.rebuild(points.constData(), points.size(), plotMapping(), 3);
        LinePath fresh;
        fresh.rebuild(points.constData(), points.size(), plotMapping(), 3);
        QVERIFY2(samePath(updated, fresh), qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void tst_LinePath::manyPointsReduceAsInOnePass_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QList<QPointF> sorted = signal(0, 1000000, 0.001);
    QTest::newRow("in x order") << sorted;
    QList<QPointF> descending = sorted;
    std::reverse(descending.begin(), descending.end());
    QTest::newRow("against x order") << descending;
    // Neighbours cross columns back and forth.
    QList<QPointF> shuffled = sorted;
    QRandomGenerator random(3);
    for (QPointF &point : shuffled)
        point.rx() += random.bounded(0.2) - 0.1;
    QTest::newRow("out of order") << shuffled;
    QList<QPointF> oneColumn = signal(0, 300000, 1e-9);
    QTest::newRow("all in one column") << oneColumn;
}

void tst_LinePath::manyPointsReduceAsInOnePass()
{
    // Many points are reduced in chunks, on several threads; appending them
    // all to a path of a few reduces them in one pass from there.
    QFETCH(QList<QPointF>, points);
    LinePath chunked;
    chunked.rebuild(points.constData(), points.size(), plotMapping(), 3);
    LinePath appended;
    appended.rebuild(points.constData(), 10, plotMapping(), 3);
    QVERIFY(appended.update(points.constData(), points.size(), 0, 10));
    QVERIFY(samePath(chunked, appended));
}

void tst_LinePath::zeroRangeMapsFinitely()
{
    // An axis with max equal to min scales by 100 instead of dividing by 0.
    const PlotMapping mapping = PlotMapping::make(Plot, 5, 5, 0, 2, 2, 0);
    QCOMPARE(mapping.kx, 100.0);
    QCOMPARE(mapping.ky, 100.0);
    const QPointF onMin = mapping.map(QPointF(5, 2));
    QCOMPARE(onMin, QPointF(Plot.left(), Plot.bottom()));
    const QPointF beside = mapping.map(QPointF(5.001, 2.001));
    QVERIFY(std::isfinite(beside.x()) && std::isfinite(beside.y()));
    QCOMPARE(mapping.unmapX(onMin.x()), 5.0);
}

void tst_LinePath::strokeVertexCountIsExact_data()
{
    QTest::addColumn<int>("cap");
    QTest::addColumn<qreal>("width");
    QTest::newRow("flat") << int(Qt::FlatCap) << 2.0;
    QTest::newRow("square") << int(Qt::SquareCap) << 2.0;
    QTest::newRow("round") << int(Qt::RoundCap) << 7.0;
    QTest::newRow("hairline") << int(Qt::SquareCap) << 0.0;
}

void tst_LinePath::strokeVertexCountIsExact()
{
    QFETCH(int, cap);
    QFETCH(qreal, width);
    QList<QPointF> points = signal(0, 2000, 0.7);
    // Repeated points have no direction and are skipped.
    points.insert(100, points.at(100));
    LinePath path;
    path.rebuild(points.constData(), points.size(), plotMapping(), 3);
    const LineStyle style = LineStyle::of(width, Qt::PenCapStyle(cap));
    const qsizetype count = LineStroke::vertexCount(path.points(), style);
    std::vector<QSGGeometry::Point2D> vertices(size_t(count) + 1, { -1, -1 });
    QCOMPARE(LineStroke::write(path.points(), style, vertices.data()), count);
    QCOMPARE(vertices.back().x, -1.0f);
    QCOMPARE(count % 3, 0);
}

void tst_LinePath::strokeSplitIntoRangesGivesTheWholeStroke_data()
{
    strokeVertexCountIsExact_data();
}

// The stroke made in ranges of the path, one after the other, is the whole
// stroke's, triangle for triangle: the ranges are measured on several
// threads.
void tst_LinePath::strokeSplitIntoRangesGivesTheWholeStroke()
{
    QFETCH(int, cap);
    QFETCH(qreal, width);
    QList<QPointF> points = signal(0, 3000, 0.7);
    // Repeated points (no direction, skipped) right before and after some
    // places where the path could otherwise be split.
    for (qsizetype at : { 2000, 1201, 1200, 700, 301 })
        points.insert(at, points.at(at));
    LinePath path;
    path.rebuild(points.constData(), points.size(), plotMapping(), 3);
    const std::vector<PathPoint> &drawn = path.points();
    const LineStyle style = LineStyle::of(width, Qt::PenCapStyle(cap));
    std::vector<QSGGeometry::Point2D> whole(size_t(LineStroke::vertexCount(drawn, style)));
    LineStroke::write(drawn, style, whole.data());

    std::vector<QSGGeometry::Point2D> split;
    const auto collect = [&split](const QSGGeometry::Point2D *t, int count) {
        split.insert(split.end(), t, t + count);
    };
    std::vector<size_t> starts{ 0 };
    for (size_t at = 1; at < drawn.size(); at += 97) {
        if (LineStroke::canSplitAt(drawn, at))
            starts.push_back(at);
    }
    QVERIFY(starts.size() > 10);
    // Where a skipped point comes right before, the path cannot be split.
    for (size_t i = 3; i < drawn.size(); ++i) {
        if (drawn[i].x == drawn[i - 1].x && drawn[i].y == drawn[i - 1].y)
            QVERIFY(!LineStroke::canSplitAt(drawn, i) && !LineStroke::canSplitAt(drawn, i + 1));
    }
    starts.push_back(drawn.size());
    for (size_t k = 0; k + 1 < starts.size(); ++k)
        LineStroke::forEachPrimitive(drawn, style, collect, starts[k], starts[k + 1]);
    QCOMPARE(split.size(), whole.size());
    for (size_t i = 0; i < whole.size(); ++i) {
        if (split[i].x != whole[i].x || split[i].y != whole[i].y)
            QFAIL(qPrintable(QStringLiteral("vertex %1 differs").arg(i)));
    }
}

// A 200,000-point window streamed as the stream workload runs it (1,000
// points out at the front and 1,000 in at the back a frame), its path
// reduced on several threads under an axis that follows and updated under
// one that stays, and its stroke measured by columns: once frames like these
// have sized the storage, the same frames again allocate nothing.
void tst_LinePath::streamedFramesAllocateNothingOnceWarm()
{
    if (!ALLOCATIONCOUNTER_ENABLED)
        QSKIP("The allocation counter is off under AddressSanitizer");
    constexpr qsizetype Window = 200000;
    constexpr qsizetype Step = 1000;
    constexpr int Frames = 12;
    constexpr qreal Spacing = 0.005;
    const QList<QPointF> all = signal(0, Window + Frames * Step, Spacing);
    const LineStyle style = LineStyle::of(1, Qt::SquareCap);
    const float guard = LinePath::guardOf(style.halfWidth);
    DeviceRaster raster;
    raster.clip = Plot.toAlignedRect().adjusted(-2, -2, 2, 2);
    // Reduced and measured on more than one thread where the machine has
    // them.
    QVERIFY(Plotara::chunkCountFor(Window, 1 << 14) > 1 || QThread::idealThreadCount() == 1);

    LinePath following;
    LinePath fixed;
    ColumnStroke columns;
    std::vector<QSGGeometry::Point2D> vertices;
    qint64 allocated[2] = {};
    for (qint64 &run : allocated) {
        fixed.rebuild(all.constData(), Window, plotMapping(Window * Spacing), guard);
        qsizetype rectangles = 0;
        for (int frame = 1; frame <= Frames; ++frame) {
            const QPointF *window = all.constData() + frame * Step;
            const qint64 before = AllocationCounter::count();
            // As a view's polish does before such a frame.
            Plotara::ParallelChunks::standBy(1000 * 1000);
            const qreal min = frame * Step * Spacing;
            following.rebuild(window, Window,
                              PlotMapping::make(Plot, min, min + Window * Spacing,
                                                Window * Spacing, -150, 150, 300),
                              guard);
            const bool followed = fixed.update(window, Window, Step, Window - Step);
            columns.write(following.points(), style, raster, vertices);
            run += AllocationCounter::count() - before;
            QVERIFY(followed);
            rectangles += columns.rectangleCount();
        }
        QVERIFY(following.points().size() > 1000);
        QVERIFY(rectangles > Frames * 100);
    }
    // The first run sized the storage (and shows that the count counts).
    QVERIFY(allocated[0] > 0);
    QCOMPARE(allocated[1], 0);
}

void tst_LinePath::chunkedPassesRunEveryChunkOnce()
{
    // Passes from two threads at once, with the workers asleep, standing by
    // or just done with a pass: each chunk runs exactly once, and a pass
    // returns only once all its chunks are done.
    constexpr int Passes = 300;
    constexpr int Chunks = 37;
    const auto runPasses = [](int salt, int *failures) {
        for (int pass = 0; pass < Passes; ++pass) {
            switch ((pass + salt) % 3) {
            case 0:
                Plotara::ParallelChunks::standBy(200 * 1000);
                break;
            case 1:
                std::this_thread::sleep_for(std::chrono::microseconds(300));
                break;
            default:
                break;
            }
            std::atomic<int> runs[Chunks] = {};
            Plotara::forEachChunk(Chunks, [&](int chunk) {
                // A little work, so that helpers overlap.
                volatile double sink = 0;
                for (int i = 0; i < 200 * (chunk % 5 + 1); ++i)
                    sink = sink + std::sqrt(double(i));
                runs[chunk].fetch_add(1);
            });
            for (const std::atomic<int> &count : runs)
                *failures += count.load() != 1;
        }
    };
    int failures[2] = {};
    std::thread other(runPasses, 1, &failures[1]);
    runPasses(0, &failures[0]);
    other.join();
    QCOMPARE(failures[0], 0);
    QCOMPARE(failures[1], 0);
}

QTEST_APPLESS_MAIN(tst_LinePath)

#include "tst_linepath.moc"
