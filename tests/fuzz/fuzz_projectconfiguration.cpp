// The project configuration loader on any file content, and the lookups the
// bootstrap makes in what it loaded.
#include "fuzzsupport.h"
#include "projectconfiguration.h"

#include <QFile>
#include <QTemporaryDir>
#include <QVariantMap>

#include <cstddef>
#include <cstdint>

namespace {
// Kept for the whole run and not deleted here, so each input reuses the same folder and overwrites
// the same config.json.
QTemporaryDir *s_folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    s_folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = s_folder->filePath(QStringLiteral("config.json"));
    QFile file(path);
    // Truncating matters because the file is reused: a 10-byte input after a 100-byte one must not
    // leave 90 old bytes behind.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    // Closing flushes the bytes to disk before the loader is given the path.
    file.close();

    const QVariantMap table = ProjectConfiguration::read(path);
    for (const char *key : {"title", "identifier", "versionname", "orientation", "stage"})
        (void)table.value(QLatin1String(key)).toString();
    (void)table.value(QStringLiteral("versioncode")).toInt();
    return 0;
}
