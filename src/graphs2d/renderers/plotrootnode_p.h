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

#endif // PLOTROOTNODE_P_H
