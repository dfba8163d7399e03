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

#include <QtCore/qlist.h>
#include <QtQuick/qsggeometry.h>
#include <QtQuick/qsgnode.h>
#include <QtQuick/qsgvertexcolormaterial.h>

// All bars of one series in one geometry node: each bar a rounded
// rectangle with its border and an antialiased edge, coloured per vertex.
// Every bar of a node costs the same number of vertices and indices, so a
// bar whose rectangle or colours change rewrites its own vertices only.
class Q_PLOTARA_PRIVATE_EXPORT BarsNode : public QSGGeometryNode
{
public:
    // Corner radius of every bar, at most half its smaller side.
    static constexpr float Radius = 4.0f;

    // The vertex layout shared by all bars of a node: segments per rounded
    // corner (0 for square corners) and whether bars draw a border of
    // their own colour.
    struct Topology
    {
        int segments = 0;
        bool bordered = false;

        friend bool operator==(Topology a, Topology b)
        {
            return a.segments == b.segments && a.bordered == b.bordered;
        }
        friend bool operator!=(Topology a, Topology b) { return !(a == b); }

        int ringPoints() const { return 4 * (segments + 1); }
        int rings() const { return bordered ? 4 : 2; }
        int verticesPerBar() const { return rings() * ringPoints(); }
        int indicesPerBar() const { return (rings() - 1) * ringPoints() * 6 + (ringPoints() - 2) * 3; }
    };

    // The layout that draws every bar of the list.
    static Topology topologyFor(const BarRecord &bar);
    static Topology merged(Topology a, Topology b);

    // owner is cleared when the scene graph deletes the node.
    explicit BarsNode(BarsNode **owner);
    ~BarsNode() override;

    void setOwner(BarsNode **owner) { m_owner = owner; }

    // Brings the geometry up to date with bars: all of it when the count,
    // the topology or the edge width changed, else the bars first to last
    // (inclusive) only. edge is the width of the antialiased edge in item
    // units (one device pixel).
    void update(const QList<BarRecord> &bars, Topology topology, float edge, qsizetype first,
                qsizetype last);

    qsizetype barCount() const { return m_barCount; }
    Topology topology() const { return m_topology; }

private:
    static QSGGeometry *makeGeometry(int indexType);
    void rebuild(const QList<BarRecord> &bars);
    void writeBars(const QList<BarRecord> &bars, qsizetype first, qsizetype last);
    template <typename Index>
    void writeIndices(Index *indices) const;

    BarsNode **m_owner;
    QSGVertexColorMaterial m_material;
    Topology m_topology;
    float m_edge = 1.0f;
    qsizetype m_barCount = 0;
    // Unit directions of the ring points around a bar, corner by corner.
    QList<QPointF> m_directions;
};

#endif // BARSNODE_P_H
