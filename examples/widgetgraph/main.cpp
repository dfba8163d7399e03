// widgetgraph: a 3D bars graph inside a widget program, with controls for
// its theme, camera and selection.
//
//   widgetgraph              opens the window (needs a display)
//   widgetgraph --png DIR    shows the window once, writes it to
//                            DIR/widgetgraph.png and exits: 0 when the
//                            graph shows its bars, 1 when it does not

#include <q3dbarswidget.h>
#include <qbar3dseries.h>
#include <qbardataproxy.h>
#include <qcategory3daxis.h>
#include <qgraphstheme.h>
#include <qvalue3daxis.h>

#include <QtCore/qcommandlineparser.h>
#include <QtCore/qdir.h>
#include <QtCore/qmetaobject.h>
#include <QtCore/qtimer.h>
#include <QtGui/qimage.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgrendererinterface.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qcheckbox.h>
#include <QtWidgets/qcombobox.h>
#include <QtWidgets/qformlayout.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qmainwindow.h>

#include <algorithm>
#include <cstdio>

namespace {

// Average monthly rainfall (mm) of three towns.
QBarDataArray rainfall()
{
    // One line for each town, one column for each month from January. The order must match the row
    // and column labels that GraphWindow passes along with this array: 88 is Westmoor in January.
    const float values[3][6] = { { 62, 45, 48, 41, 52, 60 },
                                 { 88, 70, 66, 49, 58, 75 },
                                 { 30, 28, 35, 40, 46, 38 } };
    QBarDataArray rows;
    for (const auto &town : values) {
        QBarDataRow row;
        for (float value : town)
            row.append(QBarDataItem(value));
        rows.append(row);
    }
    return rows;
}

// Fills a combo box with the keys of an enumeration, the values as data.
template <typename Enum>
void addKeys(QComboBox *box, const QMetaEnum &keys, std::initializer_list<Enum> skipped = {})
{
    // Each value is stored with its enumeration type, so that a handler can get it back from
    // currentData() with value<Enum>(). Values in skipped get no entry, which keeps them from
    // being chosen by hand.
    for (int i = 0; i < keys.keyCount(); ++i) {
        const auto value = Enum(keys.value(i));
        if (std::find(skipped.begin(), skipped.end(), value) == skipped.end())
            box->addItem(QString::fromLatin1(keys.key(i)), QVariant::fromValue(value));
    }
}

// Builds its graph, series and controls in the constructor and wires them with lambdas, so there
// are no slots or further state to keep in step. The controls act on the graph or on its theme
// directly.
class GraphWindow : public QMainWindow
{
public:
    GraphWindow()
    {
        // Made without a parent; adding it to the central widget's layout below gives it one, and
        // the window then deletes it with the rest.
        graph = new Q3DBarsWidget;
        // One theme object is shared by the graph, the theme box and the labels check box, so a
        // change made through either control reaches the graph without replacing the theme.
        auto *theme = new QGraphsTheme(this);
        theme->setTheme(QGraphsTheme::Theme::PlotaraGreen);
        graph->addTheme(theme);
        graph->setActiveTheme(theme);
        graph->setCameraPreset(QGraphs3D::CameraPreset::IsometricRight);
        graph->rowAxis()->setTitle(QStringLiteral("Town"));
        graph->rowAxis()->setTitleVisible(true);
        graph->valueAxis()->setTitle(QStringLiteral("Rainfall (mm)"));
        graph->valueAxis()->setTitleVisible(true);

        auto *series = new QBar3DSeries;
        series->setItemLabelFormat(QStringLiteral("@rowLabel, @colLabel: @valueLabel mm"));
        series->dataProxy()->resetArray(
                rainfall(),
                { QStringLiteral("Northby"), QStringLiteral("Westmoor"), QStringLiteral("Southcove") },
                { QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                  QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun") });
        graph->addSeries(series);

        auto *themeBox = new QComboBox;
        addKeys(themeBox, QMetaEnum::fromType<QGraphsTheme::Theme>(),
                { QGraphsTheme::Theme::UserDefined });
        // Connected after the box is filled: the first item added moves the current index from -1
        // to 0, which would otherwise replace the theme set above.
        connect(themeBox, &QComboBox::currentIndexChanged, this, [this, themeBox, theme] {
            theme->setTheme(themeBox->currentData().value<QGraphsTheme::Theme>());
        });

        auto *presetBox = new QComboBox;
        addKeys(presetBox, QMetaEnum::fromType<QGraphs3D::CameraPreset>(),
                { QGraphs3D::CameraPreset::NoPreset });
        // Matches the preset the graph was given above. It is selected before the connection is
        // made, so this does not set the camera again.
        presetBox->setCurrentText(QStringLiteral("IsometricRight"));
        connect(presetBox, &QComboBox::currentIndexChanged, this, [this, presetBox] {
            graph->setCameraPreset(presetBox->currentData().value<QGraphs3D::CameraPreset>());
        });

        auto *selectionBox = new QComboBox;
        // Written out by hand, unlike the two boxes above, so that the entries read in terms of
        // bars instead of the enumeration's keys.
        const std::pair<const char *, QGraphs3D::SelectionFlag> modes[] = {
            { "None", QGraphs3D::SelectionFlag::None },
            { "Bar", QGraphs3D::SelectionFlag::Item },
            { "Row", QGraphs3D::SelectionFlag::Row },
            { "Bar and row", QGraphs3D::SelectionFlag::ItemAndRow },
            { "Column", QGraphs3D::SelectionFlag::Column },
            { "Bar, row and column", QGraphs3D::SelectionFlag::ItemRowAndColumn },
        };
        for (const auto &[name, flag] : modes)
            selectionBox->addItem(QString::fromLatin1(name), QVariant::fromValue(flag));
        selectionBox->setCurrentIndex(1);
        connect(selectionBox, &QComboBox::currentIndexChanged, this, [this, selectionBox] {
            graph->setSelectionMode(selectionBox->currentData().value<QGraphs3D::SelectionFlag>());
        });

        auto *labels = new QCheckBox(QStringLiteral("Labels"));
        labels->setChecked(true);
        connect(labels, &QCheckBox::toggled, theme, &QGraphsTheme::setLabelsVisible);

        auto *selected = new QLabel(QStringLiteral("Click a bar"));
        // The point holds the row in x and the column in y: (1, 3) gives "Westmoor, Apr: 49 mm".
        // Clearing the selection also emits the signal, with the invalid position, and that must
        // be tested first because no item exists there to read a value from.
        connect(series, &QBar3DSeries::selectedBarChanged, this, [series, selected](QPoint bar) {
            selected->setText(bar == QBar3DSeries::invalidSelectionPosition()
                                      ? QStringLiteral("Click a bar")
                                      : QStringLiteral("%1, %2: %3 mm")
                                                .arg(series->rowLabels().value(bar.x()),
                                                     series->columnLabels().value(bar.y()))
                                                .arg(series->dataProxy()->itemAt(bar).value()));
        });

        auto *controls = new QFormLayout;
        controls->addRow(QStringLiteral("Theme"), themeBox);
        controls->addRow(QStringLiteral("Camera"), presetBox);
        controls->addRow(QStringLiteral("Selection"), selectionBox);
        controls->addRow(labels);
        controls->addRow(selected);
        auto *side = new QVBoxLayout;
        side->addLayout(controls);
        // Takes up the spare height below the controls and so keeps them at the top.
        side->addStretch();

        auto *central = new QWidget;
        auto *layout = new QHBoxLayout(central);
        // The stretch factor gives the graph the extra width when the window grows; the controls
        // keep the width they need.
        layout->addWidget(graph, 1);
        layout->addLayout(side);
        setCentralWidget(central);
        setWindowTitle(QStringLiteral("Plotara: a 3D graph in a widget program"));
        resize(960, 600);
    }

    // Public because writePng needs the graph's window, frame and theme. The widget tree owns it.
    Q3DBarsWidget *graph = nullptr;
};

// Pixels whose hue is that of colour, coloured enough to tell: the bars,
// however the light falls on them.
int pixelsOfHue(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Hue is an angle, so the distance is also taken the other way round: 355 and 5 differ
            // by 350, which the test below turns into 10. Greys report a hue of -1, and the
            // saturation test keeps them out; the value test drops pixels too dark for their hue
            // to mean much.
            const int difference = std::abs(pixel.hsvHue() - colour.hsvHue());
            if (pixel.hsvSaturation() > 20 && pixel.value() > 40
                && std::min(difference, 360 - difference) < 20)
                ++count;
        }
    }
    return count;
}

// Writes the window, once its graph is drawn, to directory/widgetgraph.png
// and judges the graph's frame.
int writePng(QApplication &app, GraphWindow &window, const QString &directory)
{
    int result = 2;
    Q3DBarsWidget *graph = window.graph;
    // The signal may come from the render thread, while grabbing widgets belongs on the GUI
    // thread, hence the queued connection with app as its context. The lambda holds references to
    // this function's locals, which stay alive because exec() runs further down in the same call.
    QObject::connect(graph->quickWindow(), &QQuickWindow::afterRendering, &app, [&] {
        static int frames = 0;
        // A few frames, so that the labels and the camera have settled.
        if (++frames < 5) {
            // A still scene draws no new frame by itself, so the count would stop short of 5
            // without this request.
            graph->quickWindow()->update();
            return;
        }
        // Signals still queued, or caused by the grab itself, must not write and judge a second
        // time after the fifth frame.
        if (frames > 5)
            return;
        if (graph->quickWindow()->rendererInterface()->graphicsApi()
            == QSGRendererInterface::Software) {
            std::fprintf(stderr, "widgetgraph: the graph renders in software; it needs OpenGL\n");
            app.exit(1);
            return;
        }
        // The window with its controls is written; the graph's own frame
        // is judged.
        const QImage image = graph->grabFramebuffer();
        const QString path = QDir(directory).filePath(QStringLiteral("widgetgraph.png"));
        // mkpath also succeeds when the directory is there already. grab() takes the whole window,
        // while image above holds the graph alone, so the controls do not count towards the
        // pixels.
        if (!QDir().mkpath(directory) || !window.grab().save(path)) {
            std::fprintf(stderr, "widgetgraph: cannot write %s\n", qPrintable(path));
            app.exit(1);
            return;
        }
        // Read from the theme instead of being fixed here, so the check follows a change of the
        // theme set in GraphWindow.
        const QColor bars = graph->activeTheme()->seriesColors().value(0);
        const int pixels = pixelsOfHue(image, bars);
        const int total = image.width() * image.height();
        // Between 2 and 50 percent of the frame: of 700 x 600 = 420000 pixels, more than 8400 and
        // fewer than 210000. Too few means no bars, and too many means the hue fills the picture
        // instead of standing out as bars.
        const bool shows = pixels > total / 50 && pixels < total / 2;
        std::printf("%s: %d of %d pixels have the bars' colour %s: %s\n", qPrintable(path), pixels,
                    total, qPrintable(bars.name()), shows ? "the graph shows" : "no graph");
        app.exit(shows ? 0 : 1);
    }, Qt::QueuedConnection);
    // Ends the loop when the fifth frame does not come, for example because the window is never
    // exposed. Exit code 2 tells this apart from a frame that was judged or could not be saved,
    // which gives 1.
    QTimer::singleShot(60000, &app, [&] {
        std::fprintf(stderr, "widgetgraph: no frame within 60 s\n");
        app.exit(2);
    });
    // Shown after the connection and the timer are in place, so the first frames are counted too.
    // The code passed to app.exit() comes back from exec().
    window.show();
    result = app.exec();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    // Must exist before any widget is made. It also takes Qt's own options out of the arguments,
    // so the parser does not meet them as unknown.
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption png(QStringLiteral("png"),
                                 QStringLiteral("Write the graph to DIR/widgetgraph.png and exit."),
                                 QStringLiteral("DIR"));
    parser.addOption(png);
    // Ends the program itself on --help, on an unknown option and on --png without a directory.
    parser.process(app);

    // Declared after app, so it is destroyed first, while the application that widgets depend on
    // still exists.
    GraphWindow window;
    if (parser.isSet(png))
        return writePng(app, window, parser.value(png));
    window.show();
    return app.exec();
}
