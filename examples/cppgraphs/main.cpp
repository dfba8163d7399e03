// 2D graphs built entirely in C++: no QML engine and no QML file. Three
// views made with new under the content item of a plain QQuickWindow, each
// with the default theme: points and curves over value axes, bars over
// categories, and a pie.
//
//   cppgraphs [--check] [--grab FILE]     (see graphcheck.h)

#include "../consumer/common/graphcheck.h"

#include <qareaseries.h>
#include <qbarcategoryaxis.h>
#include <qbarseries.h>
#include <qbarset.h>
#include <qgraphsview.h>
#include <qlineseries.h>
#include <qpieseries.h>
#include <qpieslice.h>
#include <qscatterseries.h>
#include <qsplineseries.h>
#include <qvalueaxis.h>

#include <QtGui/qguiapplication.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <array>

namespace {

const QColor LineColor(0xe0, 0x20, 0x20);

// Points and curves: a red line, a blue point, a spline and an area in the
// theme's series colours.
void addPointsAndCurves(QGraphsView *view)
{
    view->setAxisX(new QValueAxis(view));
    view->setAxisY(new QValueAxis(view));

    auto *upper = new QLineSeries(view);
    upper->append({ QPointF(0, 3), QPointF(4, 4), QPointF(10, 2) });
    auto *area = new QAreaSeries(view);
    area->setUpperSeries(upper);
    view->addSeries(area);

    auto *spline = new QSplineSeries(view);
    spline->setWidth(3);
    spline->append({ QPointF(0, 6), QPointF(3, 9), QPointF(7, 5), QPointF(10, 8) });
    view->addSeries(spline);

    auto *line = new QLineSeries(view);
    line->setColor(LineColor);
    line->setWidth(6);
    line->append(0, 0);
    line->append(10, 10);
    view->addSeries(line);

    auto *scatter = new QScatterSeries(view);
    scatter->setColor(QColor(0x20, 0x40, 0xe0));
    scatter->append(8, 2);
    view->addSeries(scatter);
}

// Two sets of bars over four quarters.
void addBars(QGraphsView *view)
{
    auto *quarters = new QBarCategoryAxis(view);
    quarters->setCategories({ QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("Q3"),
                              QStringLiteral("Q4") });
    view->setAxisX(quarters);
    auto *values = new QValueAxis(view);
    values->setMax(10);
    view->setAxisY(values);

    auto *bars = new QBarSeries(view);
    auto *sales = new QBarSet(QStringLiteral("Sales"));
    sales->append(QList<qreal>{ 3, 5, 7, 9 });
    auto *costs = new QBarSet(QStringLiteral("Costs"));
    costs->append(QList<qreal>{ 2, 4, 3, 6 });
    bars->append(QList<QBarSet *>{ sales, costs });
    view->addSeries(bars);
}

// A pie of three slices with their labels.
void addPie(QGraphsView *view)
{
    auto *pie = new QPieSeries(view);
    pie->append(new QPieSlice(QStringLiteral("North"), 5));
    pie->append(new QPieSlice(QStringLiteral("South"), 3));
    pie->append(new QPieSlice(QStringLiteral("West"), 2));
    pie->setLabelsVisible(true);
    view->addSeries(pie);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const GraphCheck::Options options = GraphCheck::parseOptions(app);

    QQuickWindow window;
    window.setTitle(QStringLiteral("Plotara from C++"));
    window.resize(960, 360);

    // A view takes the default theme when it is first laid out; a graph
    // needs nothing from QML.
    std::array<QGraphsView *, 3> views{};
    for (QGraphsView *&view : views)
        view = new QGraphsView(window.contentItem());
    addPointsAndCurves(views[0]);
    addBars(views[1]);
    addPie(views[2]);

    // The views share the window's width.
    const auto layOut = [&] {
        const qreal width = window.width() / qreal(views.size());
        for (size_t i = 0; i < views.size(); ++i) {
            views[i]->setPosition(QPointF(i * width, 0));
            views[i]->setSize(QSizeF(width, window.height()));
        }
    };
    layOut();
    QObject::connect(&window, &QWindow::widthChanged, &window, layOut);
    QObject::connect(&window, &QWindow::heightChanged, &window, layOut);

    window.show();
    return GraphCheck::exec(app, &window, LineColor, 800, options);
}
