/*
 * Keeps uploaded sheet textures by image path, each with the window that made it. create() uploads
 * and records a texture and hooks the window once; when that window's scene graph is invalidated,
 * its textures are deleted and their entries removed, leaving those of other windows.
 */
#include "spritetexturecache_p.h"

#include <QHash>
#include <QImage>
#include <QQuickWindow>

namespace SpriteTextureCache {

namespace {

struct Entry
{
    // Turns null when the texture is deleted elsewhere, so an entry may outlive its texture.
    QPointer<QSGTexture> texture;
    QQuickWindow *window; // compared only, never dereferenced
};

QHash<QString, Entry> &textures()
{
    static QHash<QString, Entry> cache;
    return cache;
}

const char *const watchedProperty = "_nimboSpriteTexturesWatched";

void dropTexturesOf(QQuickWindow *window)
{
    // The window's context is current while it reports the invalidation, so
    // its textures can go at once.
    for (auto it = textures().begin(); it != textures().end();) {
        if (it->window == window) {
            delete it->texture.data();
            // erase() already returns the next entry, so only the other branch advances.
            it = textures().erase(it);
        } else {
            ++it;
        }
    }
}

void watch(QQuickWindow *window)
{
    // The mark lives on the window itself, so many textures share one connection.
    if (window->property(watchedProperty).toBool())
        return;
    window->setProperty(watchedProperty, true);
    // A direct connection runs inside the signal; a queued one would run after the context is
    // gone.
    QObject::connect(window, &QQuickWindow::sceneGraphInvalidated, window,
                     [window] { dropTexturesOf(window); }, Qt::DirectConnection);
}

} // namespace

QPointer<QSGTexture> find(const QString &imagePath)
{
    return textures().value(imagePath).texture;
}

QPointer<QSGTexture> create(const QString &imagePath, const QImage &image, QQuickWindow *window)
{
    QSGTexture *texture = window->createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel);
    if (!texture)
        return {};
    watch(window);
    textures().insert(imagePath, Entry{texture, window});
    return texture;
}

void clear()
{
    for (const Entry &entry : qAsConst(textures())) {
        if (entry.texture)
            entry.texture->deleteLater();
    }
    textures().clear();
}

} // namespace SpriteTextureCache
