#ifndef TWOSIDEDCHAINCONTACT_P_H
#define TWOSIDEDCHAINCONTACT_P_H

#include <box2d/box2d.h>

// The contact of a chain segment with a polygon or a circle. For a
// TwoSidedChainShape it decides at every evaluation which side of the
// segment the other shape is on and collides it with the segment turned to
// face it, so that one one-sided Box2D chain holds bodies on both sides with
// its smoothing, at the cost of a plain chain: one contact per segment and
// one time-of-impact search. Other chains collide exactly as Box2D's own
// chain contacts do.
class TwoSidedChainContact : public b2Contact
{
public:
    // Puts this contact into Box2D's process-wide table for chains against
    // polygons and circles; once is enough, more is harmless.
    static void install();

    void Evaluate(b2Manifold *manifold, const b2Transform &xfA, const b2Transform &xfB) override;

private:
    TwoSidedChainContact(b2Fixture *fixtureA, int32 indexA, b2Fixture *fixtureB, int32 indexB);

    static b2Contact *create(b2Fixture *fixtureA, int32 indexA, b2Fixture *fixtureB, int32 indexB,
                             b2BlockAllocator *allocator);
    static void destroy(b2Contact *contact, b2BlockAllocator *allocator);
};

#endif // TWOSIDEDCHAINCONTACT_P_H
