/*
 * Stores the rows, labels, colours and selection of a bar series and wires them to the graph that
 * shows it. Edits of the rows come through the data proxy, which writes into the array kept here
 * and then emits; connectGraphAndProxy() routes those signals, and the series' own, to the graph's
 * handlers. A selection goes through the bars graph if one shows the series, otherwise straight to
 * the private setter that stores and announces it. Row labels are a list apart from the rows,
 * possibly shorter, so an edit of rows has to adjust them as well, which is the work of
 * fixRowLabels().
 */
#include "qbar3dseries.h"
#include "qbar3dseries_p.h"
#include "qbardataproxy_p.h"

#include <qcategory3daxis.h>
#include <qquickgraphsbars.h>
#include <qquickgraphsitem.h>
#include <qvalue3daxis.h>
#include <qvalue3daxisformatter.h>

#include <QtCore/qmath.h>

#include <algorithm>
#include <cmath>

QBar3DSeriesPrivate::QBar3DSeriesPrivate()
    : QAbstract3DSeriesPrivate(QAbstract3DSeries::SeriesType::Bar)
{
    // The default label is the value alone, written in the value axis' own label format; see
    // composeItemLabel().
    itemLabelFormat = QStringLiteral("@valueLabel");
    mesh = QAbstract3DSeries::Mesh::BevelBar;
}

QBar3DSeriesPrivate::~QBar3DSeriesPrivate() = default;

// A null graph only disconnects. Since old links go before new ones are made, a second call with
// the same graph and proxy does not leave a handler connected twice, which would run it twice per
// edit.
void QBar3DSeriesPrivate::connectGraphAndProxy(QQuickGraphsItem *newGraph)
{
    Q_Q(QBar3DSeries);
    auto *proxy = static_cast<QBarDataProxy *>(dataProxy);
    // The connections of the graph shown before, and of this graph to a
    // proxy that is being replaced, go first; the graph core's own
    // connections to the series stay.
    for (QQuickGraphsItem *old : { graph.data(), newGraph }) {
        if (!old)
            continue;
        // With no signal or slot named, this drops every connection from the proxy to that graph,
        // so no other link between the two outlasts this call.
        if (proxy)
            QObject::disconnect(proxy, nullptr, old, nullptr);
        QObject::disconnect(q, &QBar3DSeries::rowLabelsChanged, old, nullptr);
        QObject::disconnect(q, &QBar3DSeries::columnLabelsChanged, old, nullptr);
        QObject::disconnect(q, &QBar3DSeries::dataProxyChanged, old, nullptr);
        QObject::disconnect(q, &QBar3DSeries::rowColorsChanged, old, nullptr);
    }
    if (!newGraph || !proxy)
        return;
    auto *bars = qobject_cast<QQuickGraphsBars *>(newGraph);
    if (!bars) {
        // A graph of another kind takes the data again on every edit.
        const auto dirty = [newGraph] { newGraph->markDataDirty(); };
        QObject::connect(proxy, &QBarDataProxy::arrayReset, newGraph, dirty);
        QObject::connect(proxy, &QBarDataProxy::rowsAdded, newGraph, dirty);
        QObject::connect(proxy, &QBarDataProxy::rowsChanged, newGraph, dirty);
        QObject::connect(proxy, &QBarDataProxy::rowsRemoved, newGraph, dirty);
        QObject::connect(proxy, &QBarDataProxy::rowsInserted, newGraph, dirty);
        QObject::connect(proxy, &QBarDataProxy::itemChanged, newGraph, dirty);
        return;
    }
    QObject::connect(proxy, &QBarDataProxy::arrayReset, bars, &QQuickGraphsBars::handleArrayReset);
    QObject::connect(proxy, &QBarDataProxy::rowsAdded, bars, &QQuickGraphsBars::handleRowsAdded);
    QObject::connect(proxy, &QBarDataProxy::rowsChanged, bars,
                     &QQuickGraphsBars::handleRowsChanged);
    QObject::connect(proxy, &QBarDataProxy::rowsRemoved, bars,
                     &QQuickGraphsBars::handleRowsRemoved);
    QObject::connect(proxy, &QBarDataProxy::rowsInserted, bars,
                     &QQuickGraphsBars::handleRowsInserted);
    QObject::connect(proxy, &QBarDataProxy::itemChanged, bars,
                     &QQuickGraphsBars::handleItemChanged);
    // A changed count goes to the same handlers as changed labels, so those handlers run for
    // either cause.
    QObject::connect(proxy, &QBarDataProxy::colCountChanged, bars,
                     &QQuickGraphsBars::handleDataColumnLabelsChanged);
    QObject::connect(proxy, &QBarDataProxy::rowCountChanged, bars,
                     &QQuickGraphsBars::handleDataRowLabelsChanged);
    QObject::connect(q, &QBar3DSeries::rowLabelsChanged, bars,
                     &QQuickGraphsBars::handleDataRowLabelsChanged);
    QObject::connect(q, &QBar3DSeries::columnLabelsChanged, bars,
                     &QQuickGraphsBars::handleDataColumnLabelsChanged);
    // Another proxy means other rows, so the graph treats it like a reset of the array.
    QObject::connect(q, &QBar3DSeries::dataProxyChanged, bars, &QQuickGraphsBars::handleArrayReset);
    QObject::connect(q, &QBar3DSeries::rowColorsChanged, bars,
                     &QQuickGraphsBars::handleRowColorsChanged);
}

// Builds the label by replacing the @ tags of itemLabelFormat with data of the selected bar.
// Without a selection the label becomes empty; without a graph it keeps its last text, as there
// are no axes or locale to read.
void QBar3DSeriesPrivate::composeItemLabel()
{
    if (selectedBar == QBar3DSeries::invalidSelectionPosition()) {
        itemLabel.clear();
        return;
    }
    if (!graph)
        return;
    // A selection is a (row, column) pair: x indexes the rows, shown along the Z axis, and y the
    // columns, shown along the X axis.
    const int row = selectedBar.x();
    const int column = selectedBar.y();
    float value = 0.0f;
    // The selection may point past the rows, or past the end of a shorter row; the label then
    // shows the value 0.
    if (row >= 0 && row < dataArray.size() && column >= 0 && column < dataArray.at(row).size())
        value = dataArray.at(row).at(column).value();

    const QLocale locale = graph->locale();
    QAbstract3DAxis *rowAxis = graph->axisZ();
    QAbstract3DAxis *columnAxis = graph->axisX();
    auto *valueAxis = qobject_cast<QValue3DAxis *>(graph->axisY());
    QValue3DAxisFormatter *formatter = valueAxis ? valueAxis->formatter() : nullptr;

    // An axis may have fewer labels than there are rows or columns, or be null; the tag is then
    // replaced by nothing.
    const auto labelAt = [](QAbstract3DAxis *axis, int index) {
        const QStringList labels = axis ? axis->labels() : QStringList();
        return index >= 0 && index < labels.size() ? labels.at(index) : QString();
    };
    const auto title = [](QAbstract3DAxis *axis) { return axis ? axis->title() : QString(); };

    // The number formatting runs over the bare format, before any tag is filled in. Done later, a
    // percent sign in a title or a series name could be taken for a format specifier.
    QString label = formatter ? formatter->stringForValue(value, itemLabelFormat) : itemLabelFormat;
    label.replace(QStringLiteral("@rowIdx"), locale.toString(row));
    label.replace(QStringLiteral("@rowLabel"), labelAt(rowAxis, row));
    label.replace(QStringLiteral("@rowTitle"), title(rowAxis));
    label.replace(QStringLiteral("@colIdx"), locale.toString(column));
    label.replace(QStringLiteral("@colLabel"), labelAt(columnAxis, column));
    label.replace(QStringLiteral("@colTitle"), title(columnAxis));
    label.replace(QStringLiteral("@valueTitle"), title(valueAxis));
    static const QString valueLabelTag = QStringLiteral("@valueLabel");
    if (label.contains(valueLabelTag)) {
        // A formatter was found only through valueAxis, so valueAxis is not null in this branch.
        // An axis of another kind has no formatter, and the locale writes the number.
        const QString valueText = formatter
                ? formatter->stringForValue(value, valueAxis->labelFormat())
                : locale.toString(value);
        label.replace(valueLabelTag, valueText);
    }
    // The name goes in last, so that text in it that looks like a tag stays as it is.
    label.replace(QStringLiteral("@seriesName"), name);
    itemLabel = label;
}

// An unchanged position returns early, which ends the loop if a slot sets the same position again.
// The new position is stored before the signal, so slots can read it from the series.
void QBar3DSeriesPrivate::setSelectedBar(QPoint position)
{
    Q_Q(QBar3DSeries);
    if (position == selectedBar)
        return;
    markItemLabelDirty();
    selectedBar = position;
    emit q->selectedBarChanged(position);
}

QBar3DSeries::QBar3DSeries(QObject *parent)
    : QBar3DSeries(nullptr, parent)
{ }

QBar3DSeries::QBar3DSeries(QBarDataProxy *dataProxy, QObject *parent)
    : QAbstract3DSeries(*new QBar3DSeriesPrivate, parent)
{
    Q_D(QBar3DSeries);
    // A series made without a proxy gets an empty one of its own, so rows can be added at once.
    d->setDataProxy(dataProxy ? dataProxy : new QBarDataProxy);
    // The angle is derived from the mesh rotation and has no field, so its signal has to follow
    // that of the rotation, whichever setter caused it.
    connect(this, &QAbstract3DSeries::meshRotationChanged, this,
            [this] { emit meshAngleChanged(meshAngle()); });
}

QBar3DSeries::~QBar3DSeries()
{
    clearArray();
}

QBarDataProxy *QBar3DSeries::dataProxy() const
{
    return static_cast<QBarDataProxy *>(d_func()->dataProxy);
}

void QBar3DSeries::setDataProxy(QBarDataProxy *proxy)
{
    Q_D(QBar3DSeries);
    QAbstractDataProxy *before = d->dataProxy;
    d->setDataProxy(proxy);
    // The stored pointer is compared before and after, so the signal goes out only if the private
    // setter really put in another proxy.
    if (d->dataProxy != before)
        emit dataProxyChanged(proxy);
}

QPoint QBar3DSeries::selectedBar() const
{
    return d_func()->selectedBar;
}

void QBar3DSeries::setSelectedBar(QPoint position)
{
    // The bars graph decides what a series in it selects; until a series is
    // shown, it keeps the position as given.
    Q_D(QBar3DSeries);
    if (auto *bars = qobject_cast<QQuickGraphsBars *>(d->graph.data()))
        bars->setSelectedBar(position, this, true);
    else
        d->setSelectedBar(position);
}

QPoint QBar3DSeries::invalidSelectionPosition()
{
    return QPoint(-1, -1);
}

// Takes the angle back out of the rotation, whose scalar part is the cosine of half the angle. For
// 90 degrees about Y the scalar is about 0.707, its arc cosine 45 degrees, and doubled that is 90.
// A rotation with an X or Z part is no plain turn about Y and reads as 0.
float QBar3DSeries::meshAngle() const
{
    const QQuaternion q = meshRotation();
    if (q.isIdentity() || q.x() != 0.0f || q.z() != 0.0f)
        return 0.0f;
    // Rounding can leave the scalar just outside -1 to 1, where acos() gives NaN; the bound
    // prevents that.
    return qRadiansToDegrees(2.0f * std::acos(qBound(-1.0f, q.scalar(), 1.0f)));
}

void QBar3DSeries::setMeshAngle(float angle)
{
    setMeshRotation(QQuaternion::fromAxisAndAngle(0.0f, 1.0f, 0.0f, angle));
}

QList<QColor> QBar3DSeries::rowColors() const
{
    return d_func()->rowColors;
}

void QBar3DSeries::setRowColors(const QList<QColor> &colors)
{
    Q_D(QBar3DSeries);
    if (Plotara::assignIfChanged(d->rowColors, colors))
        emit rowColorsChanged(colors);
}

QStringList QBar3DSeries::rowLabels() const
{
    return d_func()->rowLabels;
}

void QBar3DSeries::setRowLabels(const QStringList &labels)
{
    Q_D(QBar3DSeries);
    if (Plotara::assignIfChanged(d->rowLabels, labels))
        emit rowLabelsChanged();
}

QStringList QBar3DSeries::columnLabels() const
{
    return d_func()->columnLabels;
}

void QBar3DSeries::setColumnLabels(const QStringList &labels)
{
    Q_D(QBar3DSeries);
    if (Plotara::assignIfChanged(d->columnLabels, labels))
        emit columnLabelsChanged();
}

const QBarDataArray &QBar3DSeries::dataArray() const
{
    return d_func()->dataArray;
}

void QBar3DSeries::setDataArray(const QBarDataArray &newDataArray)
{
    Q_D(QBar3DSeries);
    // Lists that share their storage hold the same rows already, so there is nothing to assign.
    if (!d->dataArray.isSharedWith(newDataArray))
        d->dataArray = newDataArray;
}

// The row stays in the array with no bars, so later rows keep their index. An index out of range
// is ignored.
void QBar3DSeries::clearRow(qsizetype rowIndex)
{
    Q_D(QBar3DSeries);
    if (rowIndex >= 0 && rowIndex < d->dataArray.size())
        d->dataArray[rowIndex].clear();
}

void QBar3DSeries::clearArray()
{
    d_func()->dataArray.clear();
}

void QBar3DSeries::fixRowLabels(qsizetype startIndex, qsizetype count,
                                const QStringList &newLabels, bool isInsert)
{
    Q_D(QBar3DSeries);
    // Labels are for rows that exist: an edit of rows past the array (which
    // would pad the labels without end) changes nothing.
    const qsizetype rows = d->dataArray.size();
    if (startIndex < 0 || count < 0 || startIndex > rows)
        return;
    // Bounds the loops below by the rows that really follow startIndex.
    count = std::min(count, rows - startIndex);
    QStringList &labels = d->rowLabels;
    const qsizetype existing = labels.size();
    const qsizetype given = newLabels.size();
    bool changed = false;
    // The edit begins past the last label. Empty labels fill the gap so that the new ones land on
    // their rows: with the one label A, D given for row 3 makes A, empty, empty, D. With no labels
    // given, the list stays short.
    if (startIndex >= existing) {
        if (given == 0)
            return;
        labels.reserve(startIndex + given);
        for (qsizetype i = existing; i < startIndex; ++i)
            labels.append(QString());
        labels.append(newLabels);
        changed = true;
    } else if (isInsert) {
        // Every inserted row gets a label, empty if none was given, so that later labels move
        // along with their rows. Inserting two rows at 1 with only X turns A, B, C into A, X,
        // empty, B, C.
        for (qsizetype i = 0; i < count; ++i)
            labels.insert(startIndex + i, i < given ? newLabels.at(i) : QString());
        changed = count > 0;
    } else {
        // Replaces in place. With A, B, C, three rows from 1 and only X given, B becomes X, C is
        // emptied, and the loop ends at row 3, which has neither an old label nor a new one.
        for (qsizetype i = startIndex; i < startIndex + count; ++i) {
            const qsizetype k = i - startIndex;
            if (i >= labels.size()) {
                if (k >= given)
                    break;
                labels.append(newLabels.at(k));
                changed = true;
            } else if (k < given) {
                if (labels.at(i) != newLabels.at(k)) {
                    labels[i] = newLabels.at(k);
                    changed = true;
                }
            } else if (!labels.at(i).isEmpty()) {
                labels[i].clear();
                changed = true;
            }
        }
    }
    // One signal covers the whole edit, and none is sent if each label kept its text.
    if (changed)
        emit rowLabelsChanged();
}
