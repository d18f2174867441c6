#ifndef SPRITESHEETCACHE_H
#define SPRITESHEETCACHE_H

#include "spritesheetinfo.h"

#include <QSharedPointer>
#include <QUrl>

class QJsonObject;

// The parsed atlas files of the whole process, by the URL exactly as a
// sprite names it. A file is parsed once; its record stays until clear().
namespace SpriteSheetCache {

using Sheet = QSharedPointer<const SpriteSheetInfo>;

// Parses the atlas file at `url` unless it is cached; logs when the file
// cannot be opened. The record, or null for a file without one.
Sheet load(const QUrl &url);
// The cached record, or null.
Sheet find(const QUrl &url);
int size();
void clear();

// The record of an atlas document found at `atlasPath` (exposed for tests);
// null without a "meta" object.
Sheet parse(const QJsonObject &document, const QString &atlasPath);

} // namespace SpriteSheetCache

#endif // SPRITESHEETCACHE_H
