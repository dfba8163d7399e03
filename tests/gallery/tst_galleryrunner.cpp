#include <galleryrenderer.h>

#include <QtCore/qdir.h>
#include <QtCore/qelapsedtimer.h>
#include <QtCore/qfile.h>
#include <QtCore/qtemporarydir.h>
#include <QtGui/qimage.h>
#include <QtTest/qtest.h>

namespace {

// A red page whose every frame takes frameMs of the GUI thread, the way a
// heavily loaded machine draws.
QByteArray slowPage(int frameMs)
{
    return "import QtQuick\n"
           "Rectangle {\n"
           "    id: page\n"
           "    color: \"red\"\n"
           "    Rectangle { width: 10; height: 10; NumberAnimation on x {\n"
           "        from: 0; to: 100; duration: 1000; loops: Animation.Infinite } }\n"
           "    Connections {\n"
           "        target: page.Window.window\n"
           "        function onAfterAnimating() {\n"
           "            const start = Date.now()\n"
           "            while (Date.now() - start < " + QByteArray::number(frameMs) + ") { }\n"
           "        }\n"
           "    }\n"
           "}\n";
}

// A page that hides its window as soon as it is shown: it never draws the
// frames the runner waits for.
const QByteArray hidingPage = "import QtQuick\n"
                              "Rectangle {\n"
                              "    id: page\n"
                              "    color: \"red\"\n"
                              "    Timer { interval: 0; running: true;\n"
                              "            onTriggered: page.Window.window.hide() }\n"
                              "}\n";

} // namespace

// The gallery's page runner waits for a page's frames however long they
// take, and fails a page that stops drawing.
class tst_GalleryRunner : public QObject
{
    Q_OBJECT

private slots:
    void pageIsSavedOnceItDrawsOrFailsWhenItStops_data();
    void pageIsSavedOnceItDrawsOrFailsWhenItStops();
};

void tst_GalleryRunner::pageIsSavedOnceItDrawsOrFailsWhenItStops_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("saved");
    // Three frames and the settling time take longer than the limit on
    // frameless time, with no frame that long.
    QTest::newRow("slow frames") << slowPage(900) << true;
    QTest::newRow("no frames") << hidingPage << false;
}

void tst_GalleryRunner::pageIsSavedOnceItDrawsOrFailsWhenItStops()
{
    QFETCH(QByteArray, page);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("page.qml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(page);
    file.close();

    const int stallLimitMs = 2000;
    QElapsedTimer timer;
    timer.start();
    const int failures = renderGalleryPages(
            { { QStringLiteral("page"), QStringLiteral("Page"), QUrl::fromLocalFile(file.fileName()) } },
            dir.path(), QSize(160, 120), stallLimitMs);
    const QString png = dir.filePath(QStringLiteral("01-page.png"));
    QCOMPARE(failures, saved ? 0 : 1);
    QCOMPARE(QFile::exists(png), saved);
    if (saved) {
        QVERIFY(timer.elapsed() > stallLimitMs);
        const QImage image(png);
        QCOMPARE(image.pixelColor(image.width() - 5, image.height() - 5), QColor(Qt::red));
    }
}

QTEST_MAIN(tst_GalleryRunner)
#include "tst_galleryrunner.moc"
