#include "projectconfiguration.h"

#include "nimbofileutils.h"
#include "system.h"

namespace {
QVariantMap s_table;
}

QVariant ProjectConfiguration::value(const QString &key)
{
    if (s_table.isEmpty()) {
        s_table = read(NimboFileUtils::findFileOrDirectoryIncludingResources(
            QStringLiteral("qml/config.json")));
    }
    // Entering absent keys keeps the table non-empty, so the file is read at
    // most once whatever it held.
    return s_table[key];
}

QVariantMap ProjectConfiguration::read(const QString &path)
{
    const QString text = path.isEmpty() ? QString() : NimboFileUtils::readFile(path);
    if (text.isEmpty()) {
        qWarning("WARNING: cant find config.json file");
        return QVariantMap();
    }
    return System::parse(text);
}
