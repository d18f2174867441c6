#include "steeringgeometry.h"

#include <QtGlobal>

#include <cmath>

void SteeringGeometry::update(float ownerX, float ownerY, float ownerRotation, float targetX, float targetY)
{
    if (m_computed && ownerX == m_ownerX && ownerY == m_ownerY && ownerRotation == m_ownerRotation
        && targetX == m_targetX && targetY == m_targetY) {
        return;
    }
    m_ownerX = ownerX;
    m_ownerY = ownerY;
    m_ownerRotation = ownerRotation;
    m_targetX = targetX;
    m_targetY = targetY;
    compute();
    m_computed = true;
}

void SteeringGeometry::compute()
{
    const float dx = m_targetX - m_ownerX;
    const float dy = m_targetY - m_ownerY;
    m_distance = std::sqrt(dx * dx + dy * dy);

    // Heading 0 points along +x; with y down, a positive rotation turns it clockwise.
    const float radians = m_ownerRotation / 180.0f * 3.1415927f;
    const float headingX = std::cos(radians);
    const float headingY = std::sin(radians);
    const float dot = headingX * dx + headingY * dy;
    m_targetBehind = dot <= 0;
    m_targetClockwise = headingX * dy - headingY * dx > 0;

    if (m_distance == 0) {
        m_angle = 0;
        return;
    }
    // Rounding pushes the cosine just past -1 when the target is straight
    // behind; acos would give NaN there.
    const float headingLength = std::sqrt(headingX * headingX + headingY * headingY);
    const float cosine = qBound(-1.0f, dot / (m_distance * headingLength), 1.0f);
    m_angle = qFuzzyCompare(cosine, 1.0f) ? 0.0f : std::acos(cosine) * 57.2957763671875f;
}
