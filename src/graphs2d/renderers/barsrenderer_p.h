#ifndef BARSRENDERER_P_H
#define BARSRENDERER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotrootnode_p.h>
#include <seriesrecords_p.h>
#include <seriesrenderer_p.h>
#include <barrecord_p.h>
#include <barsnode_p.h>
#include <qlegenddata.h>

#include <QtCore/qlist.h>
#include <QtCore/qpointer.h>
#include <QtQml/qqml.h>

#include <limits>
#include <memory>
#include <vector>

class QBarSeries;
class QBarSet;
class QGraphsTheme;
class QQmlComponent;
class QQuickText;

// Draws every bar series of a GraphsView. The polish step lays the bars of
// a series out (grouped, stacked or stacked to 100 %, vertical or
// horizontal bars), resolves their colours and keeps one value label per
// bar and, with a bar delegate, one delegate item per bar. The paint step
// draws the bars of a series without delegate in one geometry node inside
// the plot area. A press on a bar toggles its selection, hovering a
// bar emits the series' hover signals.
class Q_PLOTARA_PRIVATE_EXPORT BarsRenderer : public SeriesRenderer
{
    Q_OBJECT
    QML_ELEMENT

public:
    // Pixels between neighbouring bars of a group.
    static constexpr float BarGap = 2.0f;

    explicit BarsRenderer(QQuickItem *parent = nullptr);
    ~BarsRenderer() override;

    Plotara::SeriesChanges polishSeries(QAbstractSeries *series,
                                        const SeriesPolish &polish) override;
    void polishRemovedSeries(const QList<QPointer<QAbstractSeries>> &removed) override;

    bool handleMousePress(QMouseEvent *event) override;
    bool handleHoverMove(QHoverEvent *event) override;

    // What the renderer holds of a series, as its last polish left it.
    QList<BarRecord> barRecords(const QBarSeries *series) const;
    QList<QQuickText *> labelItems(const QBarSeries *series) const;
    QList<QQuickItem *> delegateItems(const QBarSeries *series) const;
    // The node of the series' bars; for the paint step and tests only.
    const BarsNode *seriesNode(const QBarSeries *series) const;
    // The first colour slot of the view's bar series; -1 before the first.
    int colorBase() const { return m_colorBase; }

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    // A set's bars among the series' bar records, for hit testing.
    struct HitRecord
    {
        QPointer<QBarSet> set;
        qsizetype firstBar = 0;
        qsizetype barCount = 0;
    };

    // Everything kept per series.
    struct SeriesState : SeriesRecordBase<QBarSeries>
    {
        QList<BarRecord> bars;
        QList<HitRecord> hits;
        QList<QPointer<QQuickItem>> delegates;
        // A delegate that made no item is not asked again.
        QPointer<QQmlComponent> failedDelegate;
        QList<QQuickText *> labels;
        // The value each label's text shows, and the format it was made
        // with, so that only changed texts are formatted again.
        QList<qreal> labelValues;
        QString labelFormat;
        int labelPrecision = -1;
        // Whether the series has been warned about values that a
        // logarithmic value axis leaves out.
        bool warnedUnmappable = false;

        // Read by the paint step.
        bool drawn = false;
        float edge = 1.0f;
        // Bars changed since the last paint step: all, or first to last.
        bool dirtyAll = true;
        qsizetype dirtyFirst = std::numeric_limits<qsizetype>::max();
        qsizetype dirtyLast = -1;
        // In the renderer's paint node; written and deleted by its paint
        // step only.
        BarsNode *node = nullptr;

        void markDirty(qsizetype index)
        {
            dirtyFirst = qMin(dirtyFirst, index);
            dirtyLast = qMax(dirtyLast, index);
        }
    };


    // The state of a live series (a destroyed series' address may be taken
    // by a new one).
    SeriesState *findState(const QAbstractSeries *series) const;
    // Hands the state's node to the next paint step for deletion.
    void retireState(SeriesState &state);

    void layoutBars(SeriesState &state, QBarSeries *series, QGraphsTheme *theme);
    void updateDelegates(SeriesState &state, QBarSeries *series);
    void updateLabels(SeriesState &state, QBarSeries *series);
    void dropDelegates(SeriesState &state, qsizetype keep = 0);
    void dropLabels(SeriesState &state, qsizetype keep = 0);
    // The series whose bars answer input: attached to this view.
    bool takesInput(const SeriesState &state) const;
    // A series destroyed, or removed from the view and not back.
    bool isGone(const SeriesState &state, const QList<QPointer<QAbstractSeries>> &removed) const;
    // A state with nothing left to clean up, of a series not in the view.
    bool isRetired(const SeriesState &state) const;

    SeriesRecords<SeriesState> m_states;
    // Nodes of states that went away, deleted by the next paint step.
    RetiredNodes m_retiredNodes;
    int m_colorBase = -1;

    // Scratch space of the layout, kept between polishes.
    QList<float> m_accumulated;
    QList<float> m_totals;
};

#endif // BARSRENDERER_P_H
