/*
 * Flattens the catalogue's nested QML data into plain lists. listOf() unwraps the arrays at each
 * level, entriesOf() strings entries and their examples into one sequence, and launchableSamples()
 * and pictures() each pick what they need from it. Nothing is cached, so a call reads the
 * catalogue's properties anew, and missing keys simply yield empty values.
 */
#include "cataloguereader.h"

#include <QJSValue>
#include <QObject>
#include <QRegularExpression>

namespace {

using CatalogueReader::listOf;

// Every entry and every sub-entry, category by category in navigation order.
QList<QVariantMap> entriesOf(const QObject *catalogue)
{
    QList<QVariantMap> entries;
    for (const QVariant &category : listOf(catalogue->property("categories"))) {
        for (const QVariant &value : listOf(category.toMap().value(QStringLiteral("entries")))) {
            const QVariantMap entry = value.toMap();
            entries.append(entry);
            for (const QVariant &example : listOf(entry.value(QStringLiteral("examples"))))
                entries.append(example.toMap());
        }
    }
    return entries;
}

} // namespace

namespace CatalogueReader {

QVariantList listOf(const QVariant &value)
{
    // QML arrays arrive as script values.
    if (value.canConvert<QJSValue>())
        return value.value<QJSValue>().toVariant().toList();
    return value.toList();
}

QList<LaunchableSample> launchableSamples(const QObject *catalogue)
{
    QList<LaunchableSample> samples;
    for (const QVariantMap &entry : entriesOf(catalogue)) {
        // Groups name their folder's file "xmainQmlFile": no Launch button of their own.
        const QString mainQmlFile = entry.value(QStringLiteral("mainQmlFile")).toString();
        if (mainQmlFile.isEmpty())
            continue;
        const QString mainDirectory = entry.value(QStringLiteral("mainDirectory")).toString();
        // The two strings are joined as they stand, so mainDirectory must end with a slash:
        // ".../WeldJoint/" and "Main.qml" give ".../WeldJoint/Main.qml".
        samples.append({entry.value(QStringLiteral("title")).toString(),
                        QUrl(mainDirectory + mainQmlFile), pictureNameFor(mainDirectory)});
    }
    return samples;
}

QList<QUrl> pictures(const QObject *catalogue)
{
    // The whitespace required before src keeps attributes such as data-src from matching; only
    // double-quoted values are captured.
    static const QRegularExpression imageTag(QStringLiteral("<img[^>]*\\ssrc=\"([^\"]+)\""));
    QList<QUrl> found;
    // A picture shared by several entries is listed once, at its first appearance.
    const auto add = [&found](const QString &url) {
        if (!url.isEmpty() && !found.contains(QUrl(url)))
            found.append(QUrl(url));
    };
    for (const QVariantMap &entry : entriesOf(catalogue)) {
        add(entry.value(QStringLiteral("image")).toString());
        add(entry.value(QStringLiteral("imageSource")).toString());
        for (const char *text : {"content", "description"}) {
            auto tags = imageTag.globalMatch(entry.value(QLatin1String(text)).toString());
            while (tags.hasNext())
                add(tags.next().captured(1));
        }
    }
    return found;
}

QString pictureNameFor(const QString &mainDirectory)
{
    // Skipping empty parts ignores the trailing slash, so ".../WeldJoint/" and ".../WeldJoint"
    // both give "WeldJoint".
    const QString folder = mainDirectory.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
    return folder.toLower() + QStringLiteral(".png");
}

} // namespace CatalogueReader
