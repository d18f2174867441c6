#ifndef NBSTEPDRIVER_H
#define NBSTEPDRIVER_H

#include <QAbstractAnimation>

class NimboScheduler;

// The clock of the game loop: an endless animation that turns each animation
// tick into one scheduler update with the seconds since the previous tick.
class NBStepDriver : public QAbstractAnimation
{
    Q_OBJECT

public:
    explicit NBStepDriver(NimboScheduler *scheduler);

    int duration() const override;

protected:
    void updateCurrentTime(int currentTime) override;

private:
    NimboScheduler *m_scheduler;
};

#endif // NBSTEPDRIVER_H
