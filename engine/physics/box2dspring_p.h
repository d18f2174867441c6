#ifndef BOX2DSPRING_P_H
#define BOX2DSPRING_P_H

#include <box2d/box2d.h>

// Box2D 2.4 takes a joint's spring as stiffness and damping, while the QML
// joints keep a frequency (Hz) and a damping ratio; these convert from the
// masses of the joint's two bodies and hand the result to the live joint.
template <typename Joint>
void applyLinearSpring(Joint *joint, float frequencyHz, float dampingRatio)
{
    float stiffness = 0.0f;
    float damping = 0.0f;
    b2LinearStiffness(stiffness, damping, frequencyHz, dampingRatio, joint->GetBodyA(), joint->GetBodyB());
    joint->SetStiffness(stiffness);
    joint->SetDamping(damping);
}

template <typename Joint>
void applyAngularSpring(Joint *joint, float frequencyHz, float dampingRatio)
{
    float stiffness = 0.0f;
    float damping = 0.0f;
    b2AngularStiffness(stiffness, damping, frequencyHz, dampingRatio, joint->GetBodyA(), joint->GetBodyB());
    joint->SetStiffness(stiffness);
    joint->SetDamping(damping);
}

#endif // BOX2DSPRING_P_H
