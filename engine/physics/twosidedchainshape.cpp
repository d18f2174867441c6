#include "twosidedchainshape_p.h"

#include <new>

static_assert(sizeof(TwoSidedChainShape) == sizeof(b2ChainShape),
              "Box2D frees a fixture's chain with the size of its own chain");

b2Shape *TwoSidedChainShape::Clone(b2BlockAllocator *allocator) const
{
    void *memory = allocator->Allocate(sizeof(b2ChainShape));
    auto *clone = new (memory) TwoSidedChainShape;
    // The stored vertices of a loop already repeat its first at the end,
    // with the ghost vertices of a loop: this rebuilds the same loop.
    clone->CreateChain(m_vertices, m_count, m_prevVertex, m_nextVertex);
    return clone;
}

bool TwoSidedChainShape::isTwoSided(const b2Shape *shape)
{
    return dynamic_cast<const TwoSidedChainShape *>(shape) != nullptr;
}
