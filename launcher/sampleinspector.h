#ifndef SAMPLEINSPECTOR_H
#define SAMPLEINSPECTOR_H

#include <QObject>
#include <QVariantList>

class QQuickItem;

// Finds what a running sample is made of without the sample's help, for the
// launcher's debug overlay: its items, its physics bodies and its worlds.
// Walks both the object tree and the visual tree, because the items of
// repeaters and loaders have no object parent and a body or world is found
// only through the item that holds it.
class SampleInspector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int itemCount READ itemCount NOTIFY inspected)
    Q_PROPERTY(int bodyCount READ bodyCount NOTIFY inspected)
    Q_PROPERTY(QVariantList worlds READ worlds NOTIFY inspected)

public:
    explicit SampleInspector(QObject *parent = nullptr);

    // Items of the sample's scene, not counting `scene` itself.
    int itemCount() const { return m_itemCount; }
    int bodyCount() const { return m_bodyCount; }
    // The sample's physics worlds, in the order they were found.
    QVariantList worlds() const { return m_worlds; }

    // Looks through `sample` (its window) again; `scene` is the part of its
    // window the sample's items fill, whose items are counted.
    Q_INVOKABLE void inspect(QObject *sample, QQuickItem *scene);

signals:
    void inspected();

private:
    int m_itemCount = 0;
    int m_bodyCount = 0;
    QVariantList m_worlds;
};

#endif // SAMPLEINSPECTOR_H
