// 3D graphs built entirely in C++: no QML file. Each graph is made with new
// under the content item of a plain QQuickWindow and draws like a declared
// one: bars over category axes, a scatter cloud and a surface over value
// axes.
//
//   cppgraphs3d [--check] [--grab FILE]     (see graphcheck.h)

#include "../consumer/common/graphcheck.h"

#include <qbar3dseries.h>
#include <qbardataproxy.h>
#include <qcategory3daxis.h>
#include <qquickgraphsbars.h>
#include <qquickgraphsscatter.h>
#include <qquickgraphssurface.h>
#include <qscatter3dseries.h>
#include <qscatterdataproxy.h>
#include <qsurface3dseries.h>
#include <qsurfacedataproxy.h>
#include <qvalue3daxis.h>

#include <QtGui/qguiapplication.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick3D/qquick3d.h>

#include <array>
#include <cmath>

namespace {

// The graphs' theme background. A graph that builds no scene leaves the
// window white, and one that draws nothing in it leaves the window all
// background: the check wants the background, with the boxes and data
// covering more than a tenth of the window.
const QColor BackgroundColor(0x10, 0x30, 0x60);

void useBackground(QQuickGraphsItem *graph)
{
    graph->theme()->setBackgroundColor(BackgroundColor);
    graph->theme()->setPlotAreaBackgroundColor(BackgroundColor.lighter(130));
}

// Two years of monthly figures, one row of bars each.
QQuickGraphsBars *makeBars(QQuickItem *parent)
{
    auto *bars = new QQuickGraphsBars(parent);
    useBackground(bars);
    bars->rowAxis()->setTitle(QStringLiteral("Year"));
    bars->valueAxis()->setTitle(QStringLiteral("Sales"));
    bars->valueAxis()->setTitleVisible(true);

    QBarDataArray rows;
    for (int year = 0; year < 2; ++year) {
        QBarDataRow row;
        for (int month = 0; month < 12; ++month)
            row.append(QBarDataItem(float(3 + 2 * std::sin(month * 0.5 + year) + year)));
        rows.append(row);
    }
    auto *series = new QBar3DSeries(bars);
    series->setBaseColor(QColor(0xe0, 0x60, 0x20));
    series->dataProxy()->resetArray(rows, { QStringLiteral("2025"), QStringLiteral("2026") },
                                    { QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                      QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                      QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                      QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec") });
    bars->addSeries(series);
    return bars;
}

// A helix of 400 points.
QQuickGraphsScatter *makeScatter(QQuickItem *parent)
{
    auto *scatter = new QQuickGraphsScatter(parent);
    useBackground(scatter);
    auto *series = new QScatter3DSeries(scatter);
    series->setBaseColor(QColor(0x40, 0xc0, 0x60));
    series->setItemSize(0.08f);
    QScatterDataArray points;
    for (int i = 0; i < 400; ++i) {
        const float angle = i * 0.08f;
        points.append(QScatterDataItem(std::cos(angle), i / 40.0f, std::sin(angle)));
    }
    series->dataProxy()->resetArray(points);
    scatter->addSeries(series);
    return scatter;
}

// A ripple sampled on a 60 x 60 grid.
QQuickGraphsSurface *makeSurface(QQuickItem *parent)
{
    auto *surface = new QQuickGraphsSurface(parent);
    useBackground(surface);
    constexpr int Samples = 60;
    QSurfaceDataArray rows;
    rows.reserve(Samples);
    for (int i = 0; i < Samples; ++i) {
        QSurfaceDataRow row;
        row.reserve(Samples);
        const float z = -3.0f + 6.0f * i / (Samples - 1);
        for (int j = 0; j < Samples; ++j) {
            const float x = -3.0f + 6.0f * j / (Samples - 1);
            const float r = std::hypot(x, z);
            row.append(QSurfaceDataItem(x, std::cos(2.0f * r) / (1.0f + r), z));
        }
        rows.append(row);
    }
    auto *series = new QSurface3DSeries(surface);
    series->setBaseColor(QColor(0xd0, 0xb0, 0x30));
    series->dataProxy()->resetArray(rows);
    surface->addSeries(series);
    return surface;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
    const GraphCheck::Options options = GraphCheck::parseOptions(app);

    QQuickWindow window;
    window.setTitle(QStringLiteral("Plotara 3D from C++"));
    window.resize(1200, 400);

    const std::array<QQuickGraphsItem *, 3> graphs{ makeBars(window.contentItem()),
                                                    makeScatter(window.contentItem()),
                                                    makeSurface(window.contentItem()) };

    // The graphs share the window's width.
    const auto layOut = [&] {
        const qreal width = window.width() / qreal(graphs.size());
        for (size_t i = 0; i < graphs.size(); ++i) {
            graphs[i]->setPosition(QPointF(i * width, 0));
            graphs[i]->setSize(QSizeF(width, window.height()));
        }
    };
    layOut();
    QObject::connect(&window, &QWindow::widthChanged, &window, layOut);
    QObject::connect(&window, &QWindow::heightChanged, &window, layOut);

    window.show();
    return GraphCheck::exec(app, &window, BackgroundColor, 40000, options, 0.9);
}
