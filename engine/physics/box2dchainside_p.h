#ifndef BOX2DCHAINSIDE_P_H
#define BOX2DCHAINSIDE_P_H

#include <box2d/box2d.h>

// Whether a point (a polygon's centre, meters) is in front of the segment
// v1-v2 of a chain solid on both sides, judged with its neighbours v0 and v3:
// past a corner that bulges forwards it is in front if it is in front of
// either segment there, past one that bulges backwards only if it is in
// front of both. A chain and its mirror ask the same question of the same
// segment, so exactly one of them holds the point.
bool chainPointInFrontOfSegment(const b2Vec2 &v0, const b2Vec2 &v1, const b2Vec2 &v2,
                                const b2Vec2 &v3, const b2Vec2 &point);

#endif // BOX2DCHAINSIDE_P_H
