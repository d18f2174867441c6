#ifndef SPRITETEXTURECACHE_P_H
#define SPRITETEXTURECACHE_P_H

#include <QPointer>
#include <QSGTexture>
#include <QString>

class QImage;
class QQuickWindow;

// The sheet textures of the whole process, by image path. Textures belong to
// no sprite; a texture goes when clear() is called or when the scene graph
// of the window that made it is invalidated, so a later window never binds a
// dead texture. Sprites hold weak references and draw nothing without one.
namespace SpriteTextureCache {

QPointer<QSGTexture> find(const QString &imagePath);
// Uploads `image` through `window` (no atlas, so the texture is the whole
// image) and keeps the texture under `imagePath`.
QPointer<QSGTexture> create(const QString &imagePath, const QImage &image, QQuickWindow *window);
// Schedules every live texture for deletion and forgets them all.
void clear();

} // namespace SpriteTextureCache

#endif // SPRITETEXTURECACHE_P_H
