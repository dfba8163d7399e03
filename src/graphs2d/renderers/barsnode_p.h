#ifndef BARSNODE_P_H
#define BARSNODE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>
#include <barrecord_p.h>
#include <barsmaterial_p.h>

#include <QtCore/qlist.h>
#include <QtQuick/qsgnode.h>

// All bars of one series in one geometry node: each bar a rounded
// rectangle with its border and an antialiased edge, drawn as one quad.
// Every bar costs four vertices and six indices, so a bar whose rectangle or
// colours change rewrites its own vertices only.
class Q_PLOTARA_PRIVATE_EXPORT BarsNode : public QSGGeometryNode
{
public:
    // Corner radius of every bar, at most half its smaller side.
    static constexpr float Radius = 4.0f;

    BarsNode();

    // Brings the geometry up to date with bars: all of it when the count or
    // the edge width changed, else the bars first to last (inclusive) only.
    // edge is one device pixel in item units: the antialiased edge.
    void update(const QList<BarRecord> &bars, float edge, qsizetype first, qsizetype last);

    qsizetype barCount() const { return m_barCount; }

private:
    static QSGGeometry *makeGeometry(int indexType);
    void rebuild(const QList<BarRecord> &bars);
    void writeBars(const QList<BarRecord> &bars, qsizetype first, qsizetype last);
    template <typename Index>
    void writeIndices(Index *indices) const;

    BarsMaterial m_material;
    float m_edge = 1.0f;
    qsizetype m_barCount = 0;
};

#endif // BARSNODE_P_H
