#include "twosidedchaincontact_p.h"

#include "twosidedchainshape_p.h"

#include <new>
#include <utility>

// Contacts made before the table changed are freed through this kind.
static_assert(sizeof(TwoSidedChainContact) == sizeof(b2Contact),
              "Box2D's chain contacts and this one must be interchangeable in its allocator");

namespace {

bool inFront(const b2Vec2 &from, const b2Vec2 &to, const b2Vec2 &point)
{
    b2Vec2 direction = to - from;
    direction.Normalize();
    return b2Dot(b2Vec2(direction.y, -direction.x), point - from) >= 0.0f;
}

// Whether a polygon's centre is in front of the segment v1-v2, judged with
// its neighbours v0 and v3: past a corner that bulges forwards it is in
// front if it is in front of either segment there, past one that bulges
// backwards only if it is in front of both. Without the neighbours, a body
// resting across a corner would be pushed through it.
bool centreInFront(const b2EdgeShape &edge, const b2Vec2 &centre)
{
    const b2Vec2 &v0 = edge.m_vertex0;
    const b2Vec2 &v1 = edge.m_vertex1;
    const b2Vec2 &v2 = edge.m_vertex2;
    const b2Vec2 &v3 = edge.m_vertex3;
    const bool front0 = inFront(v0, v1, centre);
    const bool front1 = inFront(v1, v2, centre);
    const bool front2 = inFront(v2, v3, centre);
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

// A circle is judged by its own segment only: Box2D's one-sided circle
// collision already hands the corners to the right neighbour.
bool centreInFrontOfSegment(const b2EdgeShape &edge, const b2Vec2 &centre)
{
    const b2Vec2 e = edge.m_vertex2 - edge.m_vertex1;
    return b2Dot(b2Vec2(e.y, -e.x), centre - edge.m_vertex1) >= 0.0f;
}

// The same segment seen from behind: its front is the other side, and its
// neighbours swap ends.
void turnAround(b2EdgeShape *edge)
{
    std::swap(edge->m_vertex0, edge->m_vertex3);
    std::swap(edge->m_vertex1, edge->m_vertex2);
}

} // namespace

void TwoSidedChainContact::install()
{
    static const bool installed = [] {
        // Box2D fills its table on first use; filled now, it keeps these.
        if (!s_initialized) {
            InitializeRegisters();
            s_initialized = true;
        }
        AddType(create, destroy, b2Shape::e_chain, b2Shape::e_polygon);
        AddType(create, destroy, b2Shape::e_chain, b2Shape::e_circle);
        return true;
    }();
    (void)installed;
}

TwoSidedChainContact::TwoSidedChainContact(b2Fixture *fixtureA, int32 indexA, b2Fixture *fixtureB, int32 indexB)
    : b2Contact(fixtureA, indexA, fixtureB, indexB)
{
}

b2Contact *TwoSidedChainContact::create(b2Fixture *fixtureA, int32 indexA, b2Fixture *fixtureB, int32 indexB,
                                        b2BlockAllocator *allocator)
{
    void *memory = allocator->Allocate(sizeof(TwoSidedChainContact));
    return new (memory) TwoSidedChainContact(fixtureA, indexA, fixtureB, indexB);
}

void TwoSidedChainContact::destroy(b2Contact *contact, b2BlockAllocator *allocator)
{
    // The destructor is virtual: a chain contact that Box2D made before the
    // table changed goes through its own.
    static_cast<TwoSidedChainContact *>(contact)->~TwoSidedChainContact();
    allocator->Free(contact, sizeof(TwoSidedChainContact));
}

void TwoSidedChainContact::Evaluate(b2Manifold *manifold, const b2Transform &xfA, const b2Transform &xfB)
{
    // Box2D puts the chain first in its chain contacts.
    const auto *chain = static_cast<const b2ChainShape *>(m_fixtureA->GetShape());
    const b2Shape *other = m_fixtureB->GetShape();
    b2EdgeShape edge;
    chain->GetChildEdge(&edge, m_indexA);
    const bool twoSided = TwoSidedChainShape::isTwoSided(chain);
    if (other->GetType() == b2Shape::e_polygon) {
        const auto *polygon = static_cast<const b2PolygonShape *>(other);
        if (twoSided && !centreInFront(edge, b2Mul(b2MulT(xfA, xfB), polygon->m_centroid)))
            turnAround(&edge);
        b2CollideEdgeAndPolygon(manifold, &edge, xfA, polygon, xfB);
    } else {
        const auto *circle = static_cast<const b2CircleShape *>(other);
        if (twoSided && !centreInFrontOfSegment(edge, b2MulT(xfA, b2Mul(xfB, circle->m_p))))
            turnAround(&edge);
        b2CollideEdgeAndCircle(manifold, &edge, xfA, circle, xfB);
    }
}
