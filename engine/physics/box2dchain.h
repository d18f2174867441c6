#ifndef BOX2DCHAIN_H
#define BOX2DCHAIN_H

#include "box2dfixture.h"

#include <QVariantList>

// A sequence of segments, open or closed (`loop`). Points in pixels in the
// body's frame; the ghost vertices connect an open chain to its neighbours.
// Chains here are solid on both sides, whichever way they are drawn. Box2D
// 2.4 chains collide on one side only (to the right of each segment in its
// frame), so a chain is two Box2D chains: the points as given, and the same
// points reversed (ghost vertices swapped) as the mirror fixture, each one
// holding one side with its smoothing. Where a polygon's centre lies past a
// corner, the side it is on is decided per segment from both neighbours,
// and the contact of the other side is switched off before it is solved;
// without that, a body resting across a corner is pushed through it. QML
// still sees one fixture: one contact pair per touch, one ray hit, one
// outline, and segments numbered along the points as given.
class Box2DChain : public Box2DFixture
{
    Q_OBJECT
    Q_PROPERTY(QVariantList vertices READ vertices WRITE setVertices NOTIFY verticesChanged)
    Q_PROPERTY(bool loop READ loop WRITE setLoop NOTIFY loopChanged)
    Q_PROPERTY(QPointF prevVertex READ prevVertex WRITE setPrevVertex NOTIFY prevVertexChanged)
    Q_PROPERTY(QPointF nextVertex READ nextVertex WRITE setNextVertex NOTIFY nextVertexChanged)

public:
    explicit Box2DChain(QObject *parent = nullptr);

    QVariantList vertices() const { return m_vertices; }
    void setVertices(const QVariantList &vertices);
    bool loop() const { return m_loop; }
    void setLoop(bool loop);
    QPointF prevVertex() const { return m_prevVertex; }
    void setPrevVertex(const QPointF &vertex);
    QPointF nextVertex() const { return m_nextVertex; }
    void setNextVertex(const QPointF &vertex);

    // Switches off a chain's contact with a polygon that lies on the chain
    // side the contact's Box2D chain does not hold (called before solving);
    // true when it did.
    static bool disableOtherSideContact(b2Contact *contact);
    // The segment of the QML chain that a Box2D fixture's child stands for:
    // the mirror fixture numbers its segments backwards.
    static int segmentIndex(b2Fixture *fixture, int childIndex);

signals:
    void verticesChanged();
    void loopChanged();
    void prevVertexChanged();
    void nextVertexChanged();

protected:
    std::unique_ptr<b2Shape> createShape() override;
    std::unique_ptr<b2Shape> createMirrorShape() override;

private:
    std::unique_ptr<b2ChainShape> createChainShape(bool reversed) const;

    QVariantList m_vertices;
    bool m_loop = false;
    QPointF m_prevVertex;
    QPointF m_nextVertex;
    bool m_prevVertexSet = false;
    bool m_nextVertexSet = false;
};

#endif // BOX2DCHAIN_H
