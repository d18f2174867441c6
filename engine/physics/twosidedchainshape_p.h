#ifndef TWOSIDEDCHAINSHAPE_P_H
#define TWOSIDEDCHAINSHAPE_P_H

#include <box2d/box2d.h>

// A Box2D chain that is solid on both sides. Box2D 2.4 chains collide on one
// side only, to the right of each segment in its frame; this kind only marks
// a chain whose contacts are to be collided on whichever side the other
// shape is (TwoSidedChainContact). Everything else about it, ray casts
// included, which Box2D already runs on both sides of a chain, is Box2D's.
class TwoSidedChainShape : public b2ChainShape
{
public:
    // Box2D keeps a copy of a fixture's shape and frees it as a plain chain,
    // so the copy must be of this kind and of a plain chain's size.
    b2Shape *Clone(b2BlockAllocator *allocator) const override;

    static bool isTwoSided(const b2Shape *shape);
};

#endif // TWOSIDEDCHAINSHAPE_P_H
