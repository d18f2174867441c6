// The texture-packer atlas reader on any file content: whatever the document
// holds, reading it gives a record whose frames can be asked for and whose
// numbers are usable, or no record.
#include "fuzzsupport.h"
#include "spritesheetcache.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    if (!document.isObject())
        return 0;
    const SpriteSheetCache::Sheet sheet = SpriteSheetCache::parse(document.object(),
                                                                  QStringLiteral("/atlas/+hd/sheet.json"));
    if (!sheet)
        return 0;
    require(std::isfinite(sheet->scale) && sheet->scale > 0, "the sheet's scale is a positive number",
            QString::number(double(sheet->scale)));
    for (auto frame = sheet->frames.cbegin(); frame != sheet->frames.cend(); ++frame)
        (void)sheet->frame(frame.key());
    (void)sheet->frame(QStringLiteral("no such frame"));
    return 0;
}
