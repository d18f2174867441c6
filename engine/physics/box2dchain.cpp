#include "box2dchain.h"

#include "box2dchainside_p.h"
#include "box2dvertices_p.h"

#include <QDebug>

#include <algorithm>

namespace {

bool samePoint(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-12 && qAbs(a.y() - b.y()) < 1e-12;
}

bool inFront(const b2Vec2 &from, const b2Vec2 &to, const b2Vec2 &point)
{
    b2Vec2 direction = to - from;
    direction.Normalize();
    return b2Dot(b2Vec2(direction.y, -direction.x), point - from) >= 0.0f;
}

} // namespace

bool chainPointInFrontOfSegment(const b2Vec2 &v0, const b2Vec2 &v1, const b2Vec2 &v2,
                                const b2Vec2 &v3, const b2Vec2 &point)
{
    const bool front0 = inFront(v0, v1, point);
    const bool front1 = inFront(v1, v2, point);
    const bool front2 = inFront(v2, v3, point);
    const bool convex1 = b2Cross(v1 - v0, v2 - v1) >= 0.0f;
    const bool convex2 = b2Cross(v2 - v1, v3 - v2) > 0.0f;
    if (convex1 && convex2)
        return front0 || front1 || front2;
    if (convex1)
        return front0 || (front1 && front2);
    if (convex2)
        return front2 || (front0 && front1);
    return front0 && front1 && front2;
}

Box2DChain::Box2DChain(QObject *parent)
    : Box2DFixture(parent)
{
}

void Box2DChain::setVertices(const QVariantList &vertices)
{
    if (Box2DVertices::sameVertices(m_vertices, vertices))
        return;
    m_vertices = vertices;
    recreateFixture();
    emit verticesChanged();
}

void Box2DChain::setLoop(bool loop)
{
    if (m_loop == loop)
        return;
    m_loop = loop;
    recreateFixture();
    emit loopChanged();
}

void Box2DChain::setPrevVertex(const QPointF &vertex)
{
    if (m_prevVertexSet && samePoint(m_prevVertex, vertex))
        return;
    m_prevVertex = vertex;
    m_prevVertexSet = true;
    recreateFixture();
    emit prevVertexChanged();
}

void Box2DChain::setNextVertex(const QPointF &vertex)
{
    if (m_nextVertexSet && samePoint(m_nextVertex, vertex))
        return;
    m_nextVertex = vertex;
    m_nextVertexSet = true;
    recreateFixture();
    emit nextVertexChanged();
}

std::unique_ptr<b2Shape> Box2DChain::createShape()
{
    const int count = m_vertices.size();
    if (count < (m_loop ? 3 : 2)) {
        qWarning() << "Chain: Invalid number of vertices:" << count;
        return nullptr;
    }
    if (Box2DVertices::tooClose(Box2DVertices::toMeters(m_vertices, world()))) {
        qWarning() << "Chain: vertices are too close together";
        return nullptr;
    }
    return createChainShape(false);
}

std::unique_ptr<b2Shape> Box2DChain::createMirrorShape()
{
    return createChainShape(true);
}

std::unique_ptr<b2ChainShape> Box2DChain::createChainShape(bool reversed) const
{
    const Box2DWorld *w = world();
    QVector<b2Vec2> vertices = Box2DVertices::toMeters(m_vertices, w);
    const int count = vertices.size();
    auto shape = std::make_unique<b2ChainShape>();
    if (m_loop) {
        if (reversed)
            std::reverse(vertices.begin(), vertices.end());
        shape->CreateLoop(vertices.constData(), count);
        return shape;
    }
    // Box2D 2.4 always wants ghost vertices; an unset one continues the end
    // segment straight on, which is how a chain without a neighbour behaves.
    b2Vec2 prev = m_prevVertexSet ? w->toMeters(m_prevVertex)
                                  : 2.0f * vertices.first() - vertices.at(1);
    b2Vec2 next = m_nextVertexSet ? w->toMeters(m_nextVertex)
                                  : 2.0f * vertices.last() - vertices.at(count - 2);
    if (reversed) {
        std::reverse(vertices.begin(), vertices.end());
        std::swap(prev, next);
    }
    shape->CreateChain(vertices.constData(), count, prev, next);
    return shape;
}

int Box2DChain::segmentIndex(b2Fixture *fixture, int childIndex)
{
    if (!fixture || !isMirror(fixture))
        return childIndex;
    const auto *chain = static_cast<const Box2DChain *>(fromFixture(fixture));
    const int segments = fixture->GetShape()->GetChildCount();
    // An open chain's reversed segments simply count down; a loop's reversed
    // vertex list also moves its closing segment to the end.
    if (!chain->m_loop)
        return segments - 1 - childIndex;
    return (2 * segments - 2 - childIndex) % segments;
}

bool Box2DChain::disableOtherSideContact(b2Contact *contact)
{
    b2Fixture *chainFixture = contact->GetFixtureA();
    b2Fixture *other = contact->GetFixtureB();
    // Box2D always puts the chain first in its chain contacts.
    if (chainFixture->GetType() != b2Shape::e_chain || other->GetType() != b2Shape::e_polygon)
        return false;
    b2EdgeShape edge;
    static_cast<b2ChainShape *>(chainFixture->GetShape())->GetChildEdge(&edge, contact->GetChildIndexA());
    const b2Transform relative = b2MulT(chainFixture->GetBody()->GetTransform(),
                                        other->GetBody()->GetTransform());
    const b2Vec2 centre = b2Mul(relative, static_cast<b2PolygonShape *>(other->GetShape())->m_centroid);
    const bool held = isMirror(chainFixture)
        ? !chainPointInFrontOfSegment(edge.m_vertex3, edge.m_vertex2, edge.m_vertex1, edge.m_vertex0, centre)
        : chainPointInFrontOfSegment(edge.m_vertex0, edge.m_vertex1, edge.m_vertex2, edge.m_vertex3, centre);
    if (!held)
        contact->SetEnabled(false);
    return !held;
}
