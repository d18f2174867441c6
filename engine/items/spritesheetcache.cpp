/*
 * Parses texture-packer atlas files into shared read-only records and keeps them in one table
 * keyed by URL. load() asks the table first, then resolves the URL to a file or resource path,
 * reads it and hands the JSON to parse(), which builds the record from the "meta" and "frames"
 * objects. Only a non-null record enters the table, so a file that failed is read again on the
 * next load(). Nothing here locks the table, so calls must not overlap between threads.
 */
#include "spritesheetcache.h"

#include "nimbourlinterceptor.h"
#include "spritewarning_p.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlFile>

namespace SpriteSheetCache {

namespace {

QHash<QUrl, Sheet> &sheets()
{
    static QHash<QUrl, Sheet> cache;
    return cache;
}

// A value of another type counts as absent: a version written as the number 1 yields the fallback.
QString stringOr(const QJsonObject &object, const char *key, const char *fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QLatin1String(fallback);
}

// Atlas numbers may be written as 10.5; they count whole pixels.
int wholeNumber(const QJsonObject &object, const char *key)
{
    // A missing or non-numeric value reads as 0; the cast cuts towards zero, so 10.5 becomes 10.
    return int(object.value(QLatin1String(key)).toDouble());
}

QRect rectangle(const QJsonObject &object)
{
    return QRect(wholeNumber(object, "x"), wholeNumber(object, "y"),
                 wholeNumber(object, "w"), wholeNumber(object, "h"));
}

QSize size(const QJsonObject &object)
{
    return QSize(wholeNumber(object, "w"), wholeNumber(object, "h"));
}

SpriteFrameInfo frameFrom(const QJsonObject &object)
{
    SpriteFrameInfo frame;
    frame.frame = rectangle(object.value(QLatin1String("frame")).toObject());
    frame.rotated = object.value(QLatin1String("rotated")).toBool();
    frame.trimmed = object.value(QLatin1String("trimmed")).toBool();
    // An absent object reads as 0 by 0, replacing the default of -1, so the test below must catch
    // zero as well as negative sizes.
    frame.sourceSize = size(object.value(QLatin1String("sourceSize")).toObject());
    frame.spriteSourceSize = rectangle(object.value(QLatin1String("spriteSourceSize")).toObject());
    // An untrimmed frame may leave out its boxes; it then fills itself, and
    // no box of size 0 reaches the vertex arithmetic as a divisor.
    if (frame.sourceSize.width() <= 0 || frame.sourceSize.height() <= 0)
        frame.sourceSize = frame.frame.size();
    // A 32 by 48 frame without this box gets (0, 0, 32, 48).
    if (frame.spriteSourceSize.isEmpty())
        frame.spriteSourceSize = QRect(QPoint(0, 0), frame.frame.size());
    return frame;
}

} // namespace

Sheet parse(const QJsonObject &document, const QString &atlasPath)
{
    // A "meta" that is not an object converts to an empty one and is refused like an absent one.
    const QJsonObject meta = document.value(QLatin1String("meta")).toObject();
    if (meta.isEmpty())
        return {};

    auto sheet = QSharedPointer<SpriteSheetInfo>::create();
    const QString folder = QFileInfo(atlasPath).path();
    sheet->app = stringOr(meta, "app", "invalid app");
    sheet->version = stringOr(meta, "version", "invalid version");
    // The name is taken relative to the atlas: "hero.png" in "sprites/hero.json" becomes
    // "sprites/hero.png".
    sheet->image = folder + QLatin1Char('/') + stringOr(meta, "image", "invalid_image");
    sheet->format = stringOr(meta, "format", "invalid format");
    sheet->smartUpdate = stringOr(meta, "smartupdate", "invalid smartupdate");
    const QSize sheetSize = size(meta.value(QLatin1String("size")).toObject());
    sheet->width = sheetSize.width();
    sheet->height = sheetSize.height();
    // One bad side replaces both, so width and height come from the same source. The reader's
    // size() does not decode the pixels.
    if (sheet->width <= 0 || sheet->height <= 0) {
        // Without a size the frame origins could not be normalised; the
        // image header knows it.
        const QSize imageSize = QImageReader(sheet->image).size();
        if (imageSize.isValid()) {
            sheet->width = imageSize.width();
            sheet->height = imageSize.height();
        }
    }
    sheet->scale = NimboUrlInterceptor::textureScaleForFile(atlasPath);

    // The array layout has no names to look frames up by: it yields none.
    const QJsonObject frames = document.value(QLatin1String("frames")).toObject();
    for (auto it = frames.constBegin(); it != frames.constEnd(); ++it)
        sheet->frames.insert(it.key(), frameFrom(it.value().toObject()));
    return sheet;
}

Sheet load(const QUrl &url)
{
    auto found = sheets().constFind(url);
    if (found != sheets().constEnd())
        return found.value();

    const QString path = QQmlFile::urlToLocalFileOrQrc(url);
    QFile file(path);
    // The path is empty for a URL that is neither local nor a resource; the warning then names the
    // URL instead.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        spriteWarning(QStringLiteral("Warning: TexturePackerSprite could not open sprite from file "
                                     "source: \"%1\".")
                          .arg(path.isEmpty() ? url.toString() : path));
        return {};
    }
    // Malformed JSON gives an empty object here, so parse() returns null and no warning is logged.
    const Sheet sheet = parse(QJsonDocument::fromJson(file.readAll()).object(), path);
    if (sheet)
        sheets().insert(url, sheet);
    return sheet;
}

Sheet find(const QUrl &url)
{
    // value() returns a null pointer for an unknown URL and adds no entry.
    return sheets().value(url);
}

int size()
{
    return sheets().size();
}

void clear()
{
    // Drops only the table's references: a record still held elsewhere lives on, while the next
    // load() reads the file anew.
    sheets().clear();
}

} // namespace SpriteSheetCache
