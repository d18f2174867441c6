#ifndef BOX2DCHAIN_H
#define BOX2DCHAIN_H

#include "box2dfixture.h"

#include <QVariantList>

// A sequence of segments, open or closed (`loop`). Points in pixels in the
// body's frame; the ghost vertices connect an open chain to its neighbours.
// Chains here are solid on both sides, whichever way they are drawn: Box2D
// 2.4 chains collide on one side only, so the Box2D chain is a two-sided
// one whose contacts decide the side of each touch (twosidedchaincontact_p.h).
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

signals:
    void verticesChanged();
    void loopChanged();
    void prevVertexChanged();
    void nextVertexChanged();

protected:
    std::unique_ptr<b2Shape> createShape() override;

private:
    QVariantList m_vertices;
    bool m_loop = false;
    QPointF m_prevVertex;
    QPointF m_nextVertex;
    bool m_prevVertexSet = false;
    bool m_nextVertexSet = false;
};

#endif // BOX2DCHAIN_H
