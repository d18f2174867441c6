/*
 * Builds a two-sided chain from a list of points, with optional ghost vertices at the ends of an
 * open chain. A setter that changes something stores it, rebuilds the fixture and then signals.
 * createShape() converts first, drops a repeated closing point, and only then counts and checks
 * what is left. It returns null when too few points remain, when points lie too close together, or
 * when acceptShape() refuses.
 */
#include "box2dchain.h"

#include "box2dvertices_p.h"
#include "twosidedchainshape_p.h"

#include <QDebug>

namespace {

// The tolerance is absolute and applies to each axis alone: 0 and 1e-13 are the same, 0 and 1e-9
// are not.
bool samePoint(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-12 && qAbs(a.y() - b.y()) < 1e-12;
}

} // namespace

Box2DChain::Box2DChain(QObject *parent)
    : Box2DFixture(parent)
{
}

void Box2DChain::setVertices(const QVariantList &vertices)
{
    if (!Box2DVertices::acceptVertices("Chain", vertices))
        return;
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
    if (!Box2DInput::acceptFinite("Chain", "prevVertex", vertex))
        return;
    // The flag is tested first because a first write of (0, 0) equals the default member value,
    // yet must still replace the derived ghost vertex.
    if (m_prevVertexSet && samePoint(m_prevVertex, vertex))
        return;
    m_prevVertex = vertex;
    m_prevVertexSet = true;
    recreateFixture();
    emit prevVertexChanged();
}

void Box2DChain::setNextVertex(const QPointF &vertex)
{
    if (!Box2DInput::acceptFinite("Chain", "nextVertex", vertex))
        return;
    if (m_nextVertexSet && samePoint(m_nextVertex, vertex))
        return;
    m_nextVertex = vertex;
    m_nextVertexSet = true;
    recreateFixture();
    emit nextVertexChanged();
}

std::unique_ptr<b2Shape> Box2DChain::createShape()
{
    const Box2DWorld *w = world();
    QVector<b2Vec2> vertices = Box2DVertices::toMeters(m_vertices, w);
    // A loop closes by itself; a last point on the first would be a segment
    // of no length, which Box2D does not take.
    if (m_loop && vertices.size() > 3 && Box2DVertices::tooClose({vertices.last(), vertices.first()}))
        vertices.removeLast();
    // Counted after the removal above: a square drawn as five points, the last on the first,
    // counts as 4. That removal needs more than three points, so it never takes a loop below the
    // minimum of 3.
    const int count = vertices.size();
    if (count < (m_loop ? 3 : 2)) {
        qWarning() << "Chain: Invalid number of vertices:" << count;
        return nullptr;
    }
    if (Box2DVertices::tooClose(vertices)) {
        qWarning() << "Chain: vertices are too close together";
        return nullptr;
    }
    // Box2D 2.4 always wants ghost vertices; an unset one continues the end
    // segment straight on, which is how a chain without a neighbour behaves.
    const b2Vec2 prev = m_prevVertexSet ? w->toMeters(m_prevVertex) : 2.0f * vertices.first() - vertices.at(1);
    // Mirrors the last but one point across the last: an end segment from (1, 0) to (3, 0) gives
    // (5, 0). The count check above guarantees the two points this reads.
    const b2Vec2 next = m_nextVertexSet ? w->toMeters(m_nextVertex)
                                        : 2.0f * vertices.last() - vertices.at(count - 2);
    const bool finite = Box2DVertices::allFinite(vertices) && Box2DInput::isFinite(prev) && Box2DInput::isFinite(next);
    if (!Box2DInput::acceptShape("Chain", finite, w->pixelsPerMeter()))
        return nullptr;
    auto shape = std::make_unique<TwoSidedChainShape>();
    // A loop has no open ends, so the ghost vertices go to the open chain alone.
    if (m_loop)
        shape->CreateLoop(vertices.constData(), count);
    else
        shape->CreateChain(vertices.constData(), count, prev, next);
    return shape;
}
