#ifndef BOX2DPROFILE_H
#define BOX2DPROFILE_H

#include <QObject>

class b2World;

// Timings of a world's last step, in milliseconds: Box2D's own and the two
// the world measures around its item and signal work. Read them after the
// world's `stepped()`.
class Box2DProfile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float step READ step)
    Q_PROPERTY(float collide READ collide)
    Q_PROPERTY(float solve READ solve)
    Q_PROPERTY(float solveInit READ solveInit)
    Q_PROPERTY(float solveVelocity READ solveVelocity)
    Q_PROPERTY(float solvePosition READ solvePosition)
    Q_PROPERTY(float broadphase READ broadphase)
    Q_PROPERTY(float solveTOI READ solveTOI)
    Q_PROPERTY(float synchronize READ synchronize)
    Q_PROPERTY(float emitSignals READ emitSignals)

public:
    Box2DProfile(b2World *world, QObject *parent);

    float step() const;
    float collide() const;
    float solve() const;
    float solveInit() const;
    float solveVelocity() const;
    float solvePosition() const;
    float broadphase() const;
    float solveTOI() const;

    float synchronize() const { return m_synchronize; }
    void setSynchronize(float milliseconds) { m_synchronize = milliseconds; }

    float emitSignals() const { return m_emitSignals; }
    void setEmitSignals(float milliseconds) { m_emitSignals = milliseconds; }

private:
    b2World *m_world = nullptr;
    float m_synchronize = 0.0f;
    float m_emitSignals = 0.0f;
};

#endif // BOX2DPROFILE_H
