#ifndef SCENE3DBENCH_H
#define SCENE3DBENCH_H

// What the 3D graph benchmarks share: a window showing a QML document, one
// read-back frame, the first frame measured in a child process, and the
// frames of a camera orbit.

#include <benchmarkrun.h>

#include <QtCore/qprocess.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickview.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace PlotaraBenchmark {

// A 1280 x 720 window showing the document, exposed.
inline std::unique_ptr<QQuickView> showDocument(const QByteArray &qml)
{
    auto window = std::make_unique<QQuickView>();
    window->setResizeMode(QQuickView::SizeRootObjectToView);
    window->resize(1280, 720);
    QQmlComponent component(window->engine());
    component.setData(qml, QUrl(QStringLiteral("bench.qml")));
    QObject *root = component.create();
    if (!root)
        qFatal("%s", qPrintable(component.errorString()));
    window->setContent(component.url(), &component, root);
    showExposed(*window);
    return window;
}

// One frame: polish, synchronisation, render and read-back.
inline void frame(QQuickView &window)
{
    const QImage image = window.grabWindow();
    Q_UNUSED(image);
}

// What a child run prints: its time (ms) and its peak memory (MiB).
inline void printChildFigures(double ms)
{
    std::printf("%f %f\n", ms, peakMemoryMiB());
}

// Runs this program as a child with the arguments three times; returns the
// median time (ms) and the peak memory of the last run (MiB).
inline QPair<double, double> childFigures(const QStringList &arguments, int timeoutMs = 120000)
{
    QList<double> times;
    double memory = 0.0;
    for (int i = 0; i < 3; ++i) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), arguments);
        process.waitForFinished(timeoutMs);
        const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 2)
            qFatal("The child run failed: %s", process.readAllStandardError().constData());
        times.append(figures.at(0).toDouble());
        memory = figures.at(1).toDouble();
    }
    std::sort(times.begin(), times.end());
    return { times.at(1), memory };
}

// The median of 60 frames, each turned 6 degrees further.
inline double orbitMs(QQuickView &window, const std::function<void(float)> &turn)
{
    return medianMs(60, [&, angle = 0.0f]() mutable {
        angle += 6.0f;
        turn(angle);
        frame(window);
    });
}

} // namespace PlotaraBenchmark

#endif // SCENE3DBENCH_H
