/*
 * Searches the visual tree with a queue, so of several matches one nearest the root wins.
 */
#include "windowitems.h"

#include <QList>
#include <QQuickItem>

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    return findItem(root, [&name](QQuickItem *item) { return item->objectName() == name; });
}

QQuickItem *findItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &matches)
{
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *candidate = pending.takeFirst();
        if (matches(candidate))
            return candidate;
        pending.append(candidate->childItems());
    }
    return nullptr;
}

QPoint centreInWindow(const QQuickItem *item)
{
    // An unscaled item of 100 by 40 placed at 10, 20 in the window gives 60, 40.
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
