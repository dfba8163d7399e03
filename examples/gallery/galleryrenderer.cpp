/*
 * Reads the list of pages from a JSON resource, then shows one page after another in a window of
 * its own and grabs the window as an image. Nothing here enters the application's event loop: the
 * wait between showing and grabbing processes events by hand, so a QGuiApplication must exist
 * first. A page that fails to load, draw or save is printed and counted, and the run goes on to
 * the next one.
 */
#include "galleryrenderer.h"

#include <QtCore/qdir.h>
#include <QtCore/qelapsedtimer.h>
#include <QtCore/qfile.h>
#include <QtCore/qjsonarray.h>
#include <QtCore/qjsondocument.h>
#include <QtCore/qjsonobject.h>
#include <QtCore/qtextstream.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qimage.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickview.h>

#include <cstdio>
#include <utility>

QList<GalleryPage> loadGalleryPages()
{
    QFile file(QStringLiteral(":/gallery/pages.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<GalleryPage> pages;
    // Text that is not JSON, or whose top level is no array, ends up as an empty array here and so
    // as an empty list, the same result as a resource that cannot be opened.
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &entry : entries) {
        const QJsonObject page = entry.toObject();
        pages.append({ page.value(QLatin1String("name")).toString(),
                       page.value(QLatin1String("title")).toString(),
                       QUrl(QStringLiteral("qrc:/gallery/")
                            + page.value(QLatin1String("source")).toString()) });
    }
    return pages;
}

namespace {

// Lets the page settle: live pages animate and 3D pages compile shaders on
// their first frames, so wait for a few frames and a little time. There is no
// limit on the whole wait, which a loaded machine may stretch far: a page
// fails only when it goes stallLimitMs without drawing a frame.
bool waitForSettledFrames(QQuickView &view, int frames, int minimumMs, int stallLimitMs)
{
    int swapped = 0;
    // The render thread may emit frameSwapped. The queued connection moves the increment into
    // processEvents below, on this thread, so a plain int is enough.
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&swapped] { ++swapped; },
                     Qt::QueuedConnection);
    QElapsedTimer timer;
    timer.start();
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    int seen = 0;
    while (sinceFrame.elapsed() < stallLimitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (swapped >= frames && timer.elapsed() >= minimumMs)
            return true;
        // exchange stores the new count and returns the old one: with seen 2 and swapped 3 it
        // gives 2, which differs from 3, so the stall clock starts again.
        if (std::exchange(seen, swapped) != swapped)
            sinceFrame.restart();
        // A still page would not draw again by itself and would run into the stall limit, so each
        // pass asks for another frame.
        view.update();
    }
    return false;
}

} // namespace

int renderGalleryPages(const QList<GalleryPage> &pages, const QString &outputDir, QSize size,
                       int stallLimitMs)
{
    QDir().mkpath(outputDir);
    QTextStream out(stdout);
    int failures = 0;
    int number = 0;
    for (const GalleryPage &page : pages) {
        // Counted before anything can fail, so a file's number is the page's place in the list: a
        // third page named bars becomes 03-bars.png even when the second one failed.
        ++number;
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        view.setSource(page.source);
        if (view.status() != QQuickView::Ready) {
            for (const QQmlError &error : view.errors())
                out << "  " << error.toString() << "\n";
            out << "FAILED  " << page.title << ": the page does not load\n";
            ++failures;
            continue;
        }
        view.show();
        if (!waitForSettledFrames(view, 3, 500, stallLimitMs)) {
            out << "FAILED  " << page.title << ": no frame for " << stallLimitMs / 1000.0
                << " s\n";
            ++failures;
            continue;
        }
        const QString fileName = QDir(outputDir).absoluteFilePath(
                QStringLiteral("%1-%2.png").arg(number, 2, 10, QLatin1Char('0')).arg(page.name));
        const QImage image = view.grabWindow();
        if (image.isNull() || !image.save(fileName)) {
            out << "FAILED  " << page.title << ": cannot grab or save " << fileName << "\n";
            ++failures;
            continue;
        }
        out << "wrote   " << fileName << "  (" << page.title << ")\n";
        out.flush();
    }
    return failures;
}
