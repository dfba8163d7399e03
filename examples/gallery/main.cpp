// The Plotara gallery: every kind of graph the module has, one page each.
//
//   gallery                 opens a window (needs a display)
//   gallery --png [DIR]     renders each page to DIR/NN-name.png and exits
//
// Without a display the gallery renders PNG files; it starts itself under
// xvfb-run when that is available, since Qt Quick 3D and shader effects need
// an OpenGL context that the offscreen platform cannot give.

#include "galleryrenderer.h"
#include "axesbox3d.h"
#include "samplevolume.h"
#include "gallerytablemodel.h"
#include "galleryscattercloud.h"

#include <QtCore/qcommandlineparser.h>
#include <QtCore/qdir.h>
#include <QtCore/qprocess.h>
#include <QtCore/qstandardpaths.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qsurfaceformat.h>
#include <QtQml/qqml.h>
#include <QtQml/qqmlapplicationengine.h>
#include <QtQuick3D/qquick3d.h>

#include <cstdio>

// The gallery uses the module only from QML; referencing its registration
// keeps the linker from dropping the library.
extern void qml_register_types_Plotara();

namespace {

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Runs this program again under a virtual X server; returns its exit code,
// or -1 when xvfb-run is not there.
int rerunUnderXvfb(int argc, char **argv, const QString &outputDir)
{
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty())
        return -1;
    QStringList arguments{ QStringLiteral("-a"), QStringLiteral("-s"),
                           QStringLiteral("-screen 0 1920x1080x24"),
                           QString::fromLocal8Bit(argv[0]), QStringLiteral("--png"), outputDir };
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument != QLatin1String("--png") && argument != outputDir)
            arguments.append(argument);
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(xvfbRun, arguments);
    if (!child.waitForFinished(-1))
        return 1;
    return child.exitCode();
}

QString pngDirectoryArgument(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--png") == 0)
            return (i + 1 < argc && argv[i + 1][0] != '-') ? QString::fromLocal8Bit(argv[i + 1])
                                                            : QStringLiteral("gallery-output");
    }
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    QString outputDir = pngDirectoryArgument(argc, argv);
    if (!hasDisplay()) {
        if (outputDir.isEmpty())
            outputDir = QStringLiteral("gallery-output");
        const int result = rerunUnderXvfb(argc, argv, QDir(outputDir).absolutePath());
        if (result >= 0)
            return result;
        std::fprintf(stderr, "No display and no xvfb-run: rendering with the offscreen "
                             "platform, where 3D and shader-drawn pages stay blank.\n");
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        qputenv("QSG_RHI_BACKEND", "opengl");

    volatile auto registerPlotara = &qml_register_types_Plotara;
    Q_UNUSED(registerPlotara);

    QGuiApplication app(argc, argv);
    // The table that pages driving graphs from an item model edit.
    qmlRegisterType<GalleryTableModel>("PlotaraGallery", 1, 0, "GalleryTableModel");
    qmlRegisterType<AxesBox3D>("PlotaraGallery", 1, 0, "AxesBox3D");
    qmlRegisterType<SampleVolume>("PlotaraGallery", 1, 0, "SampleVolume");
    qmlRegisterType<GalleryScatterCloud>("PlotaraGallery", 1, 0, "ScatterCloud");
    QGuiApplication::setApplicationName(QStringLiteral("Plotara gallery"));
    QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Every kind of graph Plotara draws."));
    parser.addHelpOption();
    parser.addOption({ QStringLiteral("png"),
                       QStringLiteral("Render each page to a PNG file in <dir> and exit."),
                       QStringLiteral("dir") });
    parser.addOption({ QStringLiteral("size"),
                       QStringLiteral("Page size for --png, e.g. 1280x800."),
                       QStringLiteral("size"), QStringLiteral("1280x800") });
    // --png may come without a folder; the argument was read above.
    QStringList arguments = app.arguments();
    const qsizetype pngAt = arguments.indexOf(QStringLiteral("--png"));
    if (pngAt >= 0 && (pngAt + 1 >= arguments.size() || arguments.at(pngAt + 1).startsWith(u'-')))
        arguments.insert(pngAt + 1, outputDir);
    parser.process(arguments);

    const QList<GalleryPage> pages = loadGalleryPages();
    if (!outputDir.isEmpty()) {
        const QStringList size = parser.value(QStringLiteral("size")).split(u'x');
        const QSize pageSize(size.value(0).toInt(), size.value(1).toInt());
        const int failures = renderGalleryPages(
                pages, QDir(outputDir).absolutePath(),
                pageSize.isValid() && !pageSize.isEmpty() ? pageSize : QSize(1280, 800));
        std::printf("%d of %lld pages rendered into %s\n", int(pages.size()) - failures,
                    qlonglong(pages.size()), qPrintable(QDir(outputDir).absolutePath()));
        return failures == 0 ? 0 : 1;
    }

    QVariantList pageList;
    for (const GalleryPage &page : pages) {
        pageList.append(QVariantMap{ { QStringLiteral("name"), page.name },
                                     { QStringLiteral("title"), page.title },
                                     { QStringLiteral("source"), page.source } });
    }
    QQmlApplicationEngine engine;
    engine.setInitialProperties({ { QStringLiteral("pages"), pageList } });
    engine.load(QUrl(QStringLiteral("qrc:/gallery/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
