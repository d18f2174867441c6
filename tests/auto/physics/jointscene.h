#ifndef JOINTSCENE_H
#define JOINTSCENE_H

#include "physicstest.h"

#include "box2djoint.h"

#include <box2d/box2d.h>

// Two boxes 20 pixels wide in a world without gravity: "a" with its item at
// (0, 0), "b" at (100, 40), both dynamic, and `joint` between them. Further
// QML goes into the world with `extra`.
inline QByteArray twoBodies(const QByteArray &joint, const QByteArray &extra = QByteArray())
{
    return "World { objectName: 'world'; gravity: Qt.point(0, 0)\n"
           "  Item { id: ia; width: 20; height: 20\n"
           "    Body { id: a; objectName: 'a'; target: ia; bodyType: Body.Dynamic\n"
           "      Box { width: 20; height: 20; density: 1 } } }\n"
           "  Item { id: ib; x: 100; y: 40; width: 20; height: 20\n"
           "    Body { id: b; objectName: 'b'; target: ib; bodyType: Body.Dynamic\n"
           "      Box { width: 20; height: 20; density: 1 } } }\n"
           + joint + "\n" + extra + "\n}";
}

inline bool near(float a, float b, float tolerance = 1e-4f)
{
    return qAbs(a - b) <= tolerance;
}

inline bool near(const b2Vec2 &a, const b2Vec2 &b, float tolerance = 1e-4f)
{
    return near(a.x, b.x, tolerance) && near(a.y, b.y, tolerance);
}

#endif // JOINTSCENE_H
