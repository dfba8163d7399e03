/*
 * Tests QHeightMapSurfaceDataProxy by the grid it writes into its series and by the signals it
 * sends. A typical test builds a MapSeries, puts a QSignalSpy on heightMapChanged, sets an image
 * or a range, and lets QTRY_COMPARE run the event loop, because the grid is filled later and not
 * inside the setter. greyImage makes the input from literal values, and positionsOf turns the grid
 * into one string to compare. The last two tests need no series: they look at the ranges alone and
 * compare the signals gathered by a SignalLog.
 */
#include <signallog.h>

#include <qheightmapsurfacedataproxy.h>
#include <qsurface3dseries.h>

#include <QtCore/qtemporarydir.h>
#include <QtGui/qimage.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <memory>

namespace {

// A series with a height-map proxy, as a program makes one.
struct MapSeries
{
    // proxy is declared before series and is therefore set when the series' constructor receives
    // it. Swapping the two members would pass on an uninitialised pointer.
    MapSeries() : proxy(new QHeightMapSurfaceDataProxy), series(proxy) { }
    QHeightMapSurfaceDataProxy *proxy;
    QSurface3DSeries series;
    const QSurfaceDataArray &grid() const { return series.dataArray(); }
};

// A grey image whose pixel (x, y) has the grey value given row by row, top first.
QImage greyImage(int width, int height, std::initializer_list<int> values,
                 QImage::Format format = QImage::Format_Grayscale8)
{
    QImage image(width, height, format);
    // The caller gives width * height values, as the iterator moves on once per pixel and is not
    // compared with the end.
    auto value = values.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++value) {
            // qRgb holds 8 bits per channel, so 16-bit values such as 65535 are written straight
            // into the scan line. In the other formats three equal channels keep the grey value as
            // it is.
            if (format == QImage::Format_Grayscale16)
                reinterpret_cast<quint16 *>(image.scanLine(y))[x] = quint16(*value);
            else
                image.setPixel(x, y, qRgb(*value, *value, *value));
        }
    }
    return image;
}

QString positionsOf(const QSurfaceDataArray &grid)
{
    // An item becomes "x,y,z", items are parted by spaces and rows by bars, with row 0 first.
    QStringList rows;
    for (const QSurfaceDataRow &row : grid) {
        QStringList items;
        for (const QSurfaceDataItem &item : row) {
            items.append(QStringLiteral("%1,%2,%3").arg(item.x()).arg(item.y()).arg(item.z()));
        }
        rows.append(items.join(QLatin1Char(' ')));
    }
    return rows.join(QLatin1Char('|'));
}

} // namespace

// The height-map proxy: the grid it makes of 8- and 16-bit images, its value
// ranges, one resolve per event-loop turn, and image files named by its
// property.
class tst_HeightMapProxy : public QObject
{
    Q_OBJECT

private slots:
    void greyMapGivesOneItemPerPixelBottomLineFirst();
    void autoScaleMapsChannelRangeToTheYRange_data();
    void autoScaleMapsChannelRangeToTheYRange();
    void colourPixelsGiveTheMeanOfTheirChannels();
    void mapsOnePixelWideOrHighDoNotDivideByZero();
    void changesInOneTurnResolveOnce();
    void resolveWaitsForASeries();
    void mapFilesMustHoldImages();
    void rangeSettersKeepTheRangesValid();
    void setValueRangesAdjustsAndSignalsInOrder();
};

void tst_HeightMapProxy::greyMapGivesOneItemPerPixelBottomLineFirst()
{
    MapSeries map;
    QSignalSpy resolved(map.proxy, &QHeightMapSurfaceDataProxy::heightMapChanged);
    map.proxy->setHeightMap(greyImage(3, 2, { 10, 20, 30, 40, 50, 60 }));
    // The setter only schedules the work; the grid stays empty until the event loop runs.
    QVERIFY(map.grid().isEmpty());
    // The x and z ranges are at their defaults of 0 to 10, so three columns stand at 0, 5 and 10
    // and two rows at 0 and 10.
    QTRY_COMPARE(resolved.size(), 1);
    // Row 0 is the bottom line at z 0; the last column takes x = max and the
    // height of the column before it.
    QCOMPARE(positionsOf(map.grid()), QStringLiteral("0,40,0 5,50,0 10,50,0|0,10,10 5,20,10 10,20,10"));
    QCOMPARE(map.proxy->rowCount(), 2);
    QCOMPARE(map.proxy->columnCount(), 3);

    // The same shape again refills the grid where it is.
    const QSurfaceDataRow *rows = map.grid().constData();
    map.proxy->setHeightMap(greyImage(3, 2, { 1, 2, 3, 4, 5, 6 }));
    QTRY_COMPARE(resolved.size(), 2);
    // constData() does not detach, so an equal pointer means that the list of rows was kept and
    // not built anew.
    QCOMPARE(map.grid().constData(), rows);
    // Row 1 is the top line of the image, whose first pixel is 1.
    QCOMPARE(map.grid().at(1).at(0).y(), 1.0f);
}

void tst_HeightMapProxy::autoScaleMapsChannelRangeToTheYRange_data()
{
    // top is the height expected of the first pixel before any scaling: the largest value its
    // channel can hold.
    QTest::addColumn<QImage>("image");
    QTest::addColumn<float>("top");
    QTest::newRow("8-bit") << greyImage(2, 1, { 255, 0 }) << 255.0f;
    QTest::newRow("16-bit") << greyImage(2, 1, { 65535, 0 }, QImage::Format_Grayscale16) << 65535.0f;
    QImage rgba64(2, 1, QImage::Format_RGBA64);
    // setPixelColor with fromRgba64 keeps all 16 bits of a channel, where setPixel would take only
    // 8.
    rgba64.setPixelColor(0, 0, QColor::fromRgba64(65535, 65535, 65535));
    rgba64.setPixelColor(1, 0, QColor::fromRgba64(0, 0, 0));
    QTest::newRow("16-bit colour") << rgba64 << 65535.0f;
}

void tst_HeightMapProxy::autoScaleMapsChannelRangeToTheYRange()
{
    QFETCH(QImage, image);
    QFETCH(float, top);
    MapSeries map;
    QSignalSpy resolved(map.proxy, &QHeightMapSurfaceDataProxy::heightMapChanged);
    map.proxy->setHeightMap(image);
    QTRY_COMPARE(resolved.size(), 1);
    QCOMPARE(map.grid().at(0).at(0).y(), top);

    // Three changes in one turn lead to one more resolve, hence the count of 2 below. Scaling maps
    // the full channel value to the top of the range: 2 + 255 / 255 * (4 - 2) = 4, and the same
    // for 65535 / 65535.
    map.proxy->setMinYValue(2);
    map.proxy->setMaxYValue(4);
    map.proxy->setAutoScaleY(true);
    QTRY_COMPARE(resolved.size(), 2);
    QCOMPARE(map.grid().at(0).at(0).y(), 4.0f);
    QCOMPARE(map.grid().at(0).at(1).y(), 4.0f); // the last column repeats
}

void tst_HeightMapProxy::colourPixelsGiveTheMeanOfTheirChannels()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgb(30, 60, 90));
    image.setPixel(1, 0, qRgb(0, 0, 0));
    MapSeries map;
    QSignalSpy resolved(map.proxy, &QHeightMapSurfaceDataProxy::heightMapChanged);
    map.proxy->setHeightMap(image);
    QTRY_COMPARE(resolved.size(), 1);
    // The plain mean is (30 + 60 + 90) / 3 = 60. The weighted grey of qGray would be 54, so these
    // channels tell the two apart.
    QCOMPARE(map.grid().at(0).at(0).y(), 60.0f);
}

void tst_HeightMapProxy::mapsOnePixelWideOrHighDoNotDivideByZero()
{
    MapSeries map;
    QSignalSpy resolved(map.proxy, &QHeightMapSurfaceDataProxy::heightMapChanged);
    // With one column, that column is also the last: it takes x = max, and as no column stands
    // before it to lend a height, y is 0.
    map.proxy->setHeightMap(greyImage(1, 2, { 7, 9 }));
    QTRY_COMPARE(resolved.size(), 1);
    QCOMPARE(positionsOf(map.grid()), QStringLiteral("10,0,0|10,0,10"));
    // With one row, that row is also the last and takes z = max. The heights are 7, 8 and again 8,
    // since the last column repeats.
    map.proxy->setHeightMap(greyImage(3, 1, { 7, 8, 9 }));
    QTRY_COMPARE(resolved.size(), 2);
    QCOMPARE(positionsOf(map.grid()), QStringLiteral("0,7,10 5,8,10 10,8,10"));
    // A null image empties the grid and still reports heightMapChanged.
    map.proxy->setHeightMap(QImage());
    QTRY_COMPARE(resolved.size(), 3);
    QVERIFY(map.grid().isEmpty());
}

void tst_HeightMapProxy::changesInOneTurnResolveOnce()
{
    MapSeries map;
    QSignalSpy resolved(map.proxy, &QHeightMapSurfaceDataProxy::heightMapChanged);
    QSignalSpy reset(map.proxy, &QSurfaceDataProxy::arrayReset);
    map.proxy->setHeightMap(greyImage(2, 2, { 1, 2, 3, 4 }));
    // The arguments are minimum and maximum x, then minimum and maximum z. They are set after the
    // image, yet the positions below follow them, so the resolve uses the values held when it
    // runs.
    map.proxy->setValueRanges(-5, 5, 100, 200);
    map.proxy->setMinYValue(-1);
    map.proxy->setAutoScaleY(true);
    QTRY_COMPARE(resolved.size(), 1);
    // QTRY_COMPARE returns as soon as the first signal is in. The wait gives a second resolve, if
    // one were queued, the time to show up.
    QTest::qWait(20);
    QCOMPARE(resolved.size(), 1);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(map.grid().at(0).at(0).x(), -5.0f);
    QCOMPARE(map.grid().at(1).at(0).z(), 200.0f);
}

void tst_HeightMapProxy::resolveWaitsForASeries()
{
    // The grid is stored in the series, so a proxy made with an image but without a series has to
    // keep the resolve pending.
    auto *proxy = new QHeightMapSurfaceDataProxy(greyImage(2, 2, { 1, 2, 3, 4 }));
    QSignalSpy resolved(proxy, &QHeightMapSurfaceDataProxy::heightMapChanged);
    QTest::qWait(10);
    QCOMPARE(resolved.size(), 0); // nowhere to go yet, and no warning
    // Joining a series sets off the pending resolve without a further change to the map.
    QSurface3DSeries series(proxy);
    QTRY_COMPARE(resolved.size(), 1);
    QCOMPARE(series.dataArray().size(), 2);
}

void tst_HeightMapProxy::mapFilesMustHoldImages()
{
    QTemporaryDir dir;
    const QString imageFile = dir.filePath(QStringLiteral("map.png"));
    QVERIFY(greyImage(2, 2, { 1, 2, 3, 4 }).save(imageFile));
    const QString textFile = dir.filePath(QStringLiteral("map.png.txt"));
    {
        // The inner block closes the file, which flushes the text to disk before the proxy reads
        // it.
        QFile file(textFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // P5 is the mark of a binary PGM image, so the content begins like an image and then fails
        // to parse.
        file.write("P5 not really");
    }

    MapSeries map;
    QSignalSpy resolved(map.proxy, &QHeightMapSurfaceDataProxy::heightMapChanged);
    QSignalSpy fileChanged(map.proxy, &QHeightMapSurfaceDataProxy::heightMapFileChanged);
    map.proxy->setHeightMapFile(imageFile);
    // The change of the file name is reported inside the setter, the new grid only from the event
    // loop.
    QCOMPARE(fileChanged.size(), 1);
    QTRY_COMPARE(resolved.size(), 1);
    QCOMPARE(map.grid().size(), 2);

    // Files that hold no image change nothing.
    for (const QString &bad : { textFile, dir.filePath(QStringLiteral("missing.png")), dir.path() }) {
        // ignoreMessage covers one message and fails the test if it does not come, so it is
        // repeated for the text file, the missing file and the directory.
        QTest::ignoreMessage(QtWarningMsg, "Warning: Tried to set invalid image file as height map.");
        map.proxy->setHeightMapFile(bad);
    }
    // Time for a resolve that a refused file might have queued by mistake.
    QTest::qWait(10);
    QCOMPARE(map.proxy->heightMapFile(), imageFile);
    QCOMPARE(fileChanged.size(), 1);
    QCOMPARE(resolved.size(), 1);
    QCOMPARE(map.grid().size(), 2);

    // No file at all is no map.
    map.proxy->setHeightMapFile(QString());
    QCOMPARE(fileChanged.size(), 2);
    QTRY_COMPARE(resolved.size(), 2);
    QVERIFY(map.grid().isEmpty());

    // Given in the constructor, the file is read at once, and the image can be had without a
    // series or an event loop.
    QHeightMapSurfaceDataProxy fromFile(imageFile);
    QCOMPARE(fromFile.heightMap().size(), QSize(2, 2));
}

void tst_HeightMapProxy::rangeSettersKeepTheRangesValid()
{
    QHeightMapSurfaceDataProxy proxy;
    SignalLog log{ &proxy };
    QTest::ignoreMessage(QtWarningMsg,
                         "Warning: Tried to set minimum X to equal or larger than maximum X for "
                         "value range. Maximum automatically adjusted to a valid one: 10 --> 21");
    // 20 is not below the maximum of 10, so the maximum moves to 20 + 1 = 21. In the same way a
    // maximum y of -5 pushes the minimum to -5 - 1 = -6 below.
    proxy.setMinXValue(20);
    QCOMPARE(proxy.maxXValue(), 21.0f);
    QTest::ignoreMessage(QtWarningMsg,
                         "Warning: Tried to set maximum Y to equal or smaller than minimum Y for "
                         "value range. Minimum automatically adjusted to a valid one: 0 --> -6");
    proxy.setMaxYValue(-5);
    QCOMPARE(proxy.minYValue(), -6.0f);
    proxy.setMaxZValue(3);
    // Setting the value already held sends nothing, so the log has a single entry for z.
    proxy.setMaxZValue(3);
    // The property that was set signals first, the one adjusted to fit it second.
    QCOMPARE(log.entries, (QStringList{ "minXValueChanged(20)", "maxXValueChanged(21)",
                                        "maxYValueChanged(-5)", "minYValueChanged(-6)",
                                        "maxZValueChanged(3)" }));
}

void tst_HeightMapProxy::setValueRangesAdjustsAndSignalsInOrder()
{
    QHeightMapSurfaceDataProxy proxy;
    SignalLog log{ &proxy };
    QTest::ignoreMessage(QtWarningMsg,
                         "Warning: Tried to set invalid range for Z value range. Range "
                         "automatically adjusted to a valid one: 4 - 4 --> 4 - 5");
    // z from 4 to 4 is empty, so its maximum becomes 4 + 1 = 5. Both minima signal before both
    // maxima, unlike the order of the arguments.
    proxy.setValueRanges(1, 2, 4, 4);
    QCOMPARE(log.entries, (QStringList{ "minXValueChanged(1)", "minZValueChanged(4)",
                                        "maxXValueChanged(2)", "maxZValueChanged(5)" }));
    log.clear();
    // These are the ranges as adjusted above, so nothing changes and nothing is signalled.
    proxy.setValueRanges(1, 2, 4, 5);
    QCOMPARE(log.entries, QStringList());
}

QTEST_MAIN(tst_HeightMapProxy)

#include "tst_heightmapproxy.moc"
