#ifndef WINDOWITEMS_H
#define WINDOWITEMS_H

#include <QPoint>
#include <QString>

#include <functional>

class QQuickItem;

// Items of a window found the way a user sees them: by walking the visual
// tree. Repeaters' and loaders' items have no object parent to find them by.

// `root` itself or its first descendant item, breadth first, called `name`.
QQuickItem *findItem(QQuickItem *root, const QString &name);
// `root` itself or its first descendant item, breadth first, that `matches`.
QQuickItem *findItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &matches);

// The item's centre in its window's coordinates, where a click lands on it.
QPoint centreInWindow(const QQuickItem *item);

#endif // WINDOWITEMS_H
