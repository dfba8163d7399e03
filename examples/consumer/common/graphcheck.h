#ifndef GRAPHCHECK_H
#define GRAPHCHECK_H

// Command-line options shared by the example programs, so that a script can
// run them without a person watching:
//
//   --check        render one frame, then exit with 0 when the window shows
//                  the graph's colour, 1 when it does not
//   --grab FILE    save the frame as FILE (PNG)
//
// Without options a program just shows its window.

#include <QtCore/qcommandlineparser.h>
#include <QtCore/qtimer.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qimage.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgrendererinterface.h>

#include <cstdio>
#include <cstdlib>

namespace GraphCheck {

struct Options
{
    bool check = false;
    QString grabPath;
};

inline Options parseOptions(const QGuiApplication &app)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Exit after one frame: 0 when the graph shows."));
    const QCommandLineOption grab(QStringLiteral("grab"), QStringLiteral("Save the frame as a PNG file."),
                                  QStringLiteral("file"));
    parser.addOption(check);
    parser.addOption(grab);
    parser.process(app);
    return Options{ parser.isSet(check), parser.value(grab) };
}

// Pixels of the image whose colour is within tolerance of color in every
// channel.
inline int countPixels(const QImage &image, const QColor &color, int tolerance = 8)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb wanted = color.rgb();
    int count = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (std::abs(qRed(line[x]) - qRed(wanted)) <= tolerance
                && std::abs(qGreen(line[x]) - qGreen(wanted)) <= tolerance
                && std::abs(qBlue(line[x]) - qBlue(wanted)) <= tolerance)
                ++count;
        }
    }
    return count;
}

// Runs the program. With --check or --grab it waits for the window's first
// frame, grabs it and judges it: the graph shows when at least minimumPixels
// pixels have the graph's colour, and less than maximumShare of the window
// does (a window filled with it shows no graph either).
inline int exec(QGuiApplication &app, QQuickWindow *window, const QColor &graphColor,
                int minimumPixels, const Options &options, double maximumShare = 0.5)
{
    if (!options.check && options.grabPath.isEmpty())
        return app.exec();

    const QByteArray name = QGuiApplication::applicationName().toLocal8Bit();
    bool judged = false;
    QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&] {
                if (judged)
                    return;
                judged = true;
                if (window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
                    std::fprintf(stderr, "%s: the window renders in software; graphs need OpenGL\n",
                                 name.constData());
                    app.exit(1);
                    return;
                }
                const QImage frame = window->grabWindow();
                if (!options.grabPath.isEmpty() && !frame.save(options.grabPath)) {
                    std::fprintf(stderr, "%s: cannot write %s\n", name.constData(),
                                 qPrintable(options.grabPath));
                    app.exit(1);
                    return;
                }
                const int pixels = countPixels(frame, graphColor);
                const int total = frame.width() * frame.height();
                const bool shows = pixels >= minimumPixels && pixels < total * maximumShare;
                std::printf("%s: %d of %d pixels have the graph colour %s (at least %d wanted): %s\n",
                            name.constData(), pixels, total, qPrintable(graphColor.name()),
                            minimumPixels, shows ? "the graph shows" : "no graph");
                app.exit(!options.check || shows ? 0 : 1);
            },
            Qt::QueuedConnection);
    QTimer::singleShot(30000, &app, [&] {
        std::fprintf(stderr, "%s: no frame within 30 s\n", name.constData());
        app.exit(2);
    });
    return app.exec();
}

} // namespace GraphCheck

#endif // GRAPHCHECK_H
