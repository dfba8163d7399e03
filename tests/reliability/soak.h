#ifndef SOAK_H
#define SOAK_H

// What the soak tests share: how many rounds and frames to run, how to
// render a frame without waiting for the display, and the memory figures.

#include <QtCore/qbytearray.h>
#include <QtCore/qelapsedtimer.h>
#include <QtCore/qlist.h>
#include <QtCore/qstring.h>

#include <QtCore/qdebug.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQuick/qquickitem.h>

class QQuickView;
class QQuickWindow;

namespace Soak {

// Rounds of create, fill, show, edit and destroy: PLOTARA_SOAK_ROUNDS,
// 1,000 by default (100 under AddressSanitizer, where LeakSanitizer finds a
// leak of one round as well as of a thousand).
int rounds();
// Frames of a live update: PLOTARA_SOAK_FRAMES, 2,000 by default (300 under
// AddressSanitizer).
int frames();

// Whether heap figures mean anything: not under AddressSanitizer, whose
// allocator glibc's statistics do not see.
bool heapIsMeasured();

// Polishes, synchronises and renders one frame of the window now, under
// either render loop, without waiting for the next display update.
void renderFrame(QQuickWindow *window);
// Delivers posted events and runs pending deferred deletions.
void settle();

// A graph of type Item made from the component and shown in parent; null,
// with the component's errors as a warning, when it makes no such item.
template <typename Item>
Item *createItem(QQmlComponent &component, QQuickItem *parent)
{
    QObject *object = component.create();
    auto *item = qobject_cast<Item *>(object);
    if (!item) {
        qWarning() << component.errorString();
        delete object;
        return nullptr;
    }
    item->setParentItem(parent);
    return item;
}

// Memory at one point of a run.
struct Sample
{
    qint64 heapBytes = 0;
    qint64 residentKiB = 0;
};

// The heap at a step of a run (a step is a round or a frame).
struct HeapPoint
{
    int step = 0;
    qint64 bytes = 0;
};

// The most the heap may grow a step over the second half of a run: less
// than the smallest block glibc hands out (32 bytes), so that a leak of a
// single allocation a step fails.
constexpr double GrowthPerStepBound = 16.0;

// The memory figures of one soak run: the heap after the first cycle of
// steps (the first cycle is the steps it takes to meet every variant of a
// step once) and at evenly spaced steps over the second half, the last one
// at the end. Each sample is taken after the QML engine has collected its
// garbage and a frame has dropped the nodes of deleted items. A run starts
// by filling the scene graph's pool of batch buffers, which would otherwise
// fill over many steps.
class Run
{
public:
    Run(const QByteArray &name, const char *unit, int cycle, QQuickView *view);

    // Called after each step, numbered from 0.
    void passed(int step, int steps);
    // Growth a step that the run may show on top of GrowthPerStepBound, and
    // the shortest stretch (in steps) whose growth is judged: for runs whose
    // steps each make a new View3D on the window, which Qt 6.4 answers with
    // a connection the window keeps (see viewGrowthPerStep), and whose heap
    // figures are steadier than the allocator generally is.
    void allowGrowthPerStep(double bytes, int shortestStretch);
    // The growth a step over the second half so far (0 with fewer than two
    // of its points).
    double growthPerStep() const;
    // Prints one line of figures ("soak <name>: ...", quoted in RESULTS.md)
    // and checks them: the heap at the end stays within a small bound of the
    // heap after the first cycle, and over the second half it grows by no
    // more than GrowthPerStepBound a step: the median of the growth a step
    // of its stretches, in which a leak shows in every stretch and a cache
    // that fills once in one.
    bool finish(int steps, QString *failure);

private:
    Sample sample() const;
    int halfPoint(int index, int steps) const;

    QByteArray m_name;
    const char *m_unit;
    int m_cycle;
    QQuickView *m_view;
    QElapsedTimer m_timer;
    Sample m_first;
    Sample m_last;
    QList<HeapPoint> m_half;
    int m_nextHalfPoint = 0;
    double m_allowedGrowth = 0.0;
    int m_shortestStretch;
};

// How much the heap grows a round when a plain View3D (a model, a light and
// a camera) is made, shown and deleted in view, rounds times: the median
// over the second half, as Run measures it; 0 where the heap is not
// measured. Qt 6.4 makes a render context for each View3D, which connects
// to the window a slot that stays until the window goes (about 130 bytes a
// View3D, freed with the window).
double viewGrowthPerStep(QQuickView *view, int rounds);

} // namespace Soak

#endif // SOAK_H
