/*
 * Takes a snapshot of a running sample on request. One recursion counts the visual items below the
 * scene, another searches object children and visual children together for bodies and worlds, and
 * a single signal then announces all the results.
 */
#include "sampleinspector.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include <functional>

SampleInspector::SampleInspector(QObject *parent)
    : QObject(parent)
{
}

namespace {

int countItemsBelow(const QQuickItem *item)
{
    int count = 0;
    for (const QQuickItem *child : item->childItems())
        count += 1 + countItemsBelow(child);
    return count;
}

} // namespace

void SampleInspector::inspect(QObject *sample, QQuickItem *scene)
{
    m_itemCount = scene ? countItemsBelow(scene) : 0;
    m_bodyCount = 0;
    m_worlds.clear();

    // By class name: the physics classes stay inside the engine.
    QSet<QObject *> seen;
    const std::function<void(QObject *)> visit = [&](QObject *object) {
        if (!object || seen.contains(object))
            return;
        // An item can be both object child and visual child of its parent; marking it before
        // descending keeps its bodies from being counted twice.
        seen.insert(object);
        if (object->inherits("Box2DBody"))
            ++m_bodyCount;
        else if (object->inherits("Box2DWorld"))
            m_worlds.append(QVariant::fromValue(object));
        for (QObject *child : object->children())
            visit(child);
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            for (QQuickItem *child : item->childItems())
                visit(child);
        }
    };
    visit(sample);
    // A window is not a QQuickItem, so its visual tree must be entered through its content item.
    if (auto *window = qobject_cast<QQuickWindow *>(sample))
        visit(window->contentItem());
    emit inspected();
}
