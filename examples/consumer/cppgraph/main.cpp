// A Qt Quick program that builds a Plotara bar graph in C++: it links the
// installed library through the imported target Plotara::Graphs and uses the
// public headers.

#include "../common/graphcheck.h"

#include <qbarcategoryaxis.h>
#include <Plotara/qbarseries.h>
#include <qbarset.h>
#include <qgraphstheme.h>
#include <qgraphsview.h>
#include <qvalueaxis.h>

#include <QtGui/qguiapplication.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const GraphCheck::Options options = GraphCheck::parseOptions(app);
    const QColor barColor(0x1e, 0x88, 0xe5);

    QQuickWindow window;
    window.setTitle(QStringLiteral("Plotara from C++"));
    window.resize(480, 320);

    auto *view = new QGraphsView(window.contentItem());
    view->setSize(window.size());
    QObject::connect(&window, &QWindow::widthChanged, view, [&](int width) { view->setWidth(width); });
    QObject::connect(&window, &QWindow::heightChanged, view, [&](int height) { view->setHeight(height); });

    // A view made outside QML has no theme until it is given one.
    auto *theme = new QGraphsTheme(view);
    theme->setTheme(QGraphsTheme::Theme::PlotaraGreen);
    view->setTheme(theme);

    auto *axisX = new QBarCategoryAxis(view);
    axisX->setCategories({ QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("Q3"),
                           QStringLiteral("Q4") });
    auto *axisY = new QValueAxis(view);
    axisY->setMax(10);
    view->setAxisX(axisX);
    view->setAxisY(axisY);

    auto *series = new QBarSeries(view);
    auto *set = new QBarSet(QStringLiteral("Sales"), series);
    set->setColor(barColor);
    set->append(QList<qreal>{ 3, 5, 7, 9 });
    series->append(set);
    view->addSeries(series);

    window.show();
    return GraphCheck::exec(app, &window, barColor, 5000, options);
}
