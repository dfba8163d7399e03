#ifndef PLOTROOTNODE_P_H
#define PLOTROOTNODE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <QtCore/qrect.h>
#include <QtQuick/qsggeometry.h>
#include <QtQuick/qsgnode.h>

#include <utility>
#include <vector>

// The paint node of a series renderer: a root whose first child clips to
// the plot area. What the plot clips goes under clip(); what may reach past
// it (markers) goes under the root after it. A renderer that gets no old
// node in its paint step has a new scene graph: every node it kept is gone.
class PlotRootNode : public QSGNode
{
public:
    PlotRootNode()
    {
        m_clip->setIsRectangular(true);
        m_clip->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 4));
        m_clip->setFlag(QSGNode::OwnsGeometry);
        appendChildNode(m_clip);
    }

    QSGClipNode *clip() const { return m_clip; }

    void setPlot(const QRectF &plot)
    {
        if (m_clip->clipRect() == plot)
            return;
        m_clip->setClipRect(plot);
        QSGGeometry::updateRectGeometry(m_clip->geometry(), plot);
        m_clip->markDirty(QSGNode::DirtyGeometry);
    }

    // The renderer's root in its paint step: oldNode, or a new root when the
    // scene graph is new, in which case every node kept before is gone and
    // created is set.
    static PlotRootNode *from(QSGNode *oldNode, bool *created)
    {
        *created = !oldNode;
        return oldNode ? static_cast<PlotRootNode *>(oldNode) : new PlotRootNode;
    }

    // Puts node into parent right after previous, or first when previous
    // is null: nodes keep the order of the series they draw.
    static void place(QSGNode *parent, QSGNode *node, QSGNode *previous)
    {
        if (previous)
            parent->insertChildNodeAfter(node, previous);
        else
            parent->prependChildNode(node);
    }

    // Takes a node out of the tree and deletes it, with its children.
    static void drop(QSGNode *node)
    {
        if (!node)
            return;
        if (QSGNode *parent = node->parent())
            parent->removeChildNode(node);
        delete node;
    }

private:
    QSGClipNode *m_clip = new QSGClipNode;
};

// Nodes that a renderer let go of in its polish step, where it may not touch
// the scene graph: its next paint step deletes them.
class RetiredNodes
{
public:
    void add(QSGNode *node)
    {
        if (node)
            m_nodes.push_back(node);
    }
    // In the paint step; with a new scene graph the nodes are gone already.
    void drop(bool sceneGraphIsNew)
    {
        const std::vector<QSGNode *> nodes = std::exchange(m_nodes, {});
        if (sceneGraphIsNew)
            return;
        for (QSGNode *node : nodes)
            PlotRootNode::drop(node);
    }

private:
    std::vector<QSGNode *> m_nodes;
};

#endif // PLOTROOTNODE_P_H
