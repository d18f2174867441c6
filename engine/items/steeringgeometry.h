#ifndef STEERINGGEOMETRY_H
#define STEERINGGEOMETRY_H

// Where a target lies seen from an owner: distance, the angle between the
// owner's heading and the direction to the target, and on which side it is.
// Screen coordinates (pixels, y down), rotations in degrees clockwise; single
// precision throughout. Computed again only when an input changed.
class SteeringGeometry
{
public:
    void update(float ownerX, float ownerY, float ownerRotation, float targetX, float targetY);

    // Pixels.
    float distance() const { return m_distance; }
    // Degrees, 0 to 180; 0 when the owner stands on the target.
    float angle() const { return m_angle; }
    bool targetBehind() const { return m_targetBehind; }
    bool targetClockwise() const { return m_targetClockwise; }

private:
    void compute();

    float m_ownerX = 0;
    float m_ownerY = 0;
    float m_ownerRotation = 0;
    float m_targetX = 0;
    float m_targetY = 0;
    bool m_computed = false;

    float m_distance = 0;
    float m_angle = 0;
    bool m_targetBehind = false;
    bool m_targetClockwise = false;
};

#endif // STEERINGGEOMETRY_H
