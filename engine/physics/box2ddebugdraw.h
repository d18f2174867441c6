#ifndef BOX2DDEBUGDRAW_H
#define BOX2DDEBUGDRAW_H

#include <QPointer>
#include <QQuickItem>

class Box2DWorld;

// Draws a world's shapes, joints and frames with scene-graph geometry after
// every step. Place it at the world's origin, covering it.
class Box2DDebugDraw : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(qreal axisScale READ axisScale WRITE setAxisScale NOTIFY axisScaleChanged)
    Q_PROPERTY(int flags READ flags WRITE setFlags NOTIFY flagsChanged)
    Q_PROPERTY(Box2DWorld *world READ world WRITE setWorld NOTIFY worldChanged)

public:
    // Box2D's debug-draw bits.
    enum DebugFlag {
        Shape = 1,
        Joint = 2,
        AABB = 4,
        Pair = 8,
        CenterOfMass = 16,
        Everything = 31
    };
    Q_ENUM(DebugFlag)

    explicit Box2DDebugDraw(QQuickItem *parent = nullptr);

    // Meters: the length of each centre-of-mass axis.
    qreal axisScale() const { return m_axisScale; }
    void setAxisScale(qreal scale);

    // DebugFlag bits. An int, as QML's compiler reads a declared binding
    // such as `DebugDraw.Shape | DebugDraw.Joint` on an enumeration or flag
    // property as its last enumerator alone.
    int flags() const { return m_flags; }
    void setFlags(int flags);

    Box2DWorld *world() const { return m_world; }
    void setWorld(Box2DWorld *world);

signals:
    void axisScaleChanged();
    void flagsChanged();
    void worldChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private slots:
    void onWorldStepped();

private:
    qreal m_axisScale = 0.5;
    int m_flags = Everything;
    QPointer<Box2DWorld> m_world;
};

#endif // BOX2DDEBUGDRAW_H
