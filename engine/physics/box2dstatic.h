#ifndef BOX2DSTATIC_H
#define BOX2DSTATIC_H

#include <QObject>

class Box2DWorld;

// The "Box2D" singleton: QML's handle on the current world.
class Box2DStatic : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Box2DWorld *defaultWorld READ defaultWorld WRITE setDefaultWorld)

public:
    explicit Box2DStatic(QObject *parent = nullptr);

    Box2DWorld *defaultWorld() const;

public slots:
    // Null makes the start-up world current again.
    void setDefaultWorld(Box2DWorld *currentWorld);
};

#endif // BOX2DSTATIC_H
