#ifndef ISCHEDULABLE_H
#define ISCHEDULABLE_H

// Something the scheduler advances once per frame or in fixed steps.
class ISchedulable
{
public:
    virtual ~ISchedulable() = default;

    // Advance by `dt` seconds.
    virtual void step(double dt) = 0;
};

#endif // ISCHEDULABLE_H
