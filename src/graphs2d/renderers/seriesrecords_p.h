#ifndef SERIESRECORDS_P_H
#define SERIESRECORDS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <qabstractseries.h>

#include <QtCore/qpoint.h>
#include <QtCore/qpointer.h>

#include <algorithm>
#include <memory>
#include <vector>

// What every renderer keeps about each series it draws, as the first part
// of its own record.
template <typename Series>
struct SeriesRecordBase
{
    QPointer<Series> series;
    // Kept apart from the series: it may be inside its destructor, when
    // only its address may be compared.
    const QAbstractSeries *key = nullptr;
    // Whether the series is between its hoverEnter and hoverExit.
    bool hovering = false;
};

// A renderer's records in the order it met their series. Records stay at
// their address while they live.
template <typename Record>
class SeriesRecords
{
public:
    using List = std::vector<std::unique_ptr<Record>>;

    Record *find(const QAbstractSeries *series) const
    {
        for (const std::unique_ptr<Record> &record : m_records) {
            if (record->key == series)
                return record.get();
        }
        return nullptr;
    }

    // The position of the series' record, -1 without one.
    qsizetype indexOf(const QAbstractSeries *series) const
    {
        for (size_t i = 0; i < m_records.size(); ++i) {
            if (m_records[i]->key == series)
                return qsizetype(i);
        }
        return -1;
    }

    template <typename Series>
    Record &ensure(Series *series)
    {
        if (Record *record = find(series))
            return *record;
        auto record = std::make_unique<Record>();
        record->series = series;
        record->key = series;
        m_records.push_back(std::move(record));
        return *m_records.back();
    }

    // Drops the series' record; returns the position it had, or -1.
    qsizetype erase(const QAbstractSeries *series)
    {
        const auto found = std::find_if(m_records.begin(), m_records.end(),
                                        [series](const std::unique_ptr<Record> &record) {
                                            return record->key == series;
                                        });
        if (found == m_records.end())
            return -1;
        const qsizetype position = found - m_records.begin();
        m_records.erase(found);
        return position;
    }

    template <typename Predicate>
    void eraseIf(Predicate predicate)
    {
        m_records.erase(std::remove_if(m_records.begin(), m_records.end(),
                                       [&](const std::unique_ptr<Record> &record) {
                                           return predicate(*record);
                                       }),
                        m_records.end());
    }

    size_t size() const { return m_records.size(); }
    Record &operator[](size_t i) const { return *m_records[i]; }
    typename List::const_iterator begin() const { return m_records.cbegin(); }
    typename List::const_iterator end() const { return m_records.cend(); }

private:
    List m_records;
};

// The hover signals of one pointer move over a renderer's series. The
// renderer reports each hit and each series it visited without a hit; the
// signals go out together once it is done with its records, since their
// receivers may change the series or the view.
class HoverSignals
{
public:
    // The pointer is over the record's series at value: hoverEnter the
    // first time, then hover.
    template <typename Record>
    void hit(Record &record, QPointF value)
    {
        if (!record.hovering) {
            record.hovering = true;
            m_pending.push_back({ record.series.data(), Kind::Enter, value });
        }
        m_pending.push_back({ record.series.data(), Kind::Move, value });
    }
    // The pointer is not over the record's series: hoverExit if it was.
    // Returns whether it was.
    template <typename Record>
    bool miss(Record &record)
    {
        if (!record.hovering)
            return false;
        record.hovering = false;
        m_pending.push_back({ record.series.data(), Kind::Exit, QPointF() });
        return true;
    }
    // Emits what was collected, with the pointer's position; series gone
    // meanwhile are skipped.
    void emitAll(QPointF position);

private:
    enum class Kind { Enter, Move, Exit };
    struct Pending
    {
        QPointer<QAbstractSeries> series;
        Kind kind;
        QPointF value;
    };
    std::vector<Pending> m_pending;
};

inline void HoverSignals::emitAll(QPointF position)
{
    const std::vector<Pending> pending = std::exchange(m_pending, {});
    for (const Pending &signal : pending) {
        QAbstractSeries *series = signal.series;
        if (!series)
            continue;
        switch (signal.kind) {
        case Kind::Enter:
            emit series->hoverEnter(series->name(), position, signal.value);
            break;
        case Kind::Move:
            emit series->hover(series->name(), position, signal.value);
            break;
        case Kind::Exit:
            emit series->hoverExit(series->name(), position);
            break;
        }
    }
}

#endif // SERIESRECORDS_P_H
