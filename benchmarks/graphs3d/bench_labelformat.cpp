// 100,000 numeric 3D labels through the axis formatter, against the plain
// printf of the whole format string that a formatter without the one-
// conversion rule would do.
//
//   cmake --build build --target bench_labelformat && build/benchmarks/bench_labelformat

#include <benchmarkrun.h>

#include <qvalue3daxisformatter.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qlocale.h>

namespace {

constexpr int Labels = 100000;

double valueAt(int i)
{
    return double(i) * 0.37 - 5000.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    using PlotaraBenchmark::medianMs;
    using PlotaraBenchmark::report;

    const QString format = QStringLiteral("%.2f m");
    const QByteArray formatBytes = format.toUtf8();
    qsizetype sink = 0;

    const double baseline = medianMs(9, [&] {
        for (int i = 0; i < Labels; ++i)
            sink += QString::asprintf(formatBytes.constData(), valueAt(i)).size();
    });

    QValue3DAxisFormatter formatter;
    const double cached = medianMs(9, [&] {
        for (int i = 0; i < Labels; ++i)
            sink += formatter.stringForValue(valueAt(i), format).size();
    });

    // Two formats in turn: every label parses its format again.
    const QString other = QStringLiteral("%d items");
    const double reparsed = medianMs(9, [&] {
        for (int i = 0; i < Labels; ++i)
            sink += formatter.stringForValue(valueAt(i), i % 2 ? other : format).size();
    });

    QValue3DAxisFormatter localized;
    localized.setLocale(QLocale(QLocale::German));
    const double locale = medianMs(9, [&] {
        for (int i = 0; i < Labels; ++i)
            sink += localized.stringForValue(valueAt(i), format).size();
    });

    report("baseline: asprintf of the whole format, 100k labels", baseline, "ms");
    report("formatter, one format (parsed once), 100k labels", cached, "ms");
    report("formatter, two formats alternating, 100k labels", reparsed, "ms");
    report("formatter, German locale, 100k labels", locale, "ms");
    report("ratio one format / baseline", cached / baseline, "x");
    report("ratio alternating / baseline", reparsed / baseline, "x");
    report("ratio German locale / baseline", locale / baseline, "x");
    return sink > 0 ? 0 : 1;
}
