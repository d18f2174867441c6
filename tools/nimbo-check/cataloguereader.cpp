/*
 * Creates the launcher's catalogue object from QML and walks its categories, their entries and the
 * entries' examples. Whatever names a main file becomes a sample, in the order found. An empty
 * result comes with a text in m_errorString, whether the catalogue could not be created or held
 * nothing to launch.
 */
#include "cataloguereader.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>

namespace {

const char *const catalogueFile = "qrc:/qml/LauncherData.qml";

// A missing property or key arrives as an invalid variant and gives an empty list, so the nested
// loops need no checks.
QVariantList listOf(const QVariant &value)
{
    // QML arrays arrive as script values.
    if (value.canConvert<QJSValue>())
        return value.value<QJSValue>().toVariant().toList();
    return value.toList();
}

} // namespace

QList<LaunchableSample> CatalogueReader::launchableSamples()
{
    QQmlComponent component(m_engine, QUrl(QString::fromLatin1(catalogueFile)));
    // The catalogue object is deleted on return; the samples hold copies of its strings.
    QScopedPointer<QObject> catalogue(component.create());
    if (!catalogue) {
        m_errorString = component.errorString();
        return {};
    }

    QList<LaunchableSample> samples;
    // The catalogue's one table of categories, in navigation order.
    for (const QVariant &category : listOf(catalogue->property("categories"))) {
        for (const QVariant &value : listOf(category.toMap().value(QStringLiteral("entries")))) {
            const QVariantMap entry = value.toMap();
            addIfLaunchable(entry, samples);
            for (const QVariant &example : listOf(entry.value(QStringLiteral("examples"))))
                addIfLaunchable(example.toMap(), samples);
        }
    }
    if (samples.isEmpty())
        m_errorString = QStringLiteral("the catalogue lists no launchable sample");
    return samples;
}

void CatalogueReader::addIfLaunchable(const QVariantMap &entry, QList<LaunchableSample> &samples) const
{
    // Groups name their folder's file "xmainQmlFile": no Launch button of their own.
    const QString mainQmlFile = entry.value(QStringLiteral("mainQmlFile")).toString();
    if (mainQmlFile.isEmpty())
        return;
    const QString mainDirectory = entry.value(QStringLiteral("mainDirectory")).toString();
    // Directory and file are joined without a separator, so mainDirectory has to end in a slash.
    samples.append({entry.value(QStringLiteral("title")).toString(),
                    QUrl(mainDirectory + mainQmlFile), pictureNameFor(mainDirectory)});
}

QString CatalogueReader::pictureNameFor(const QString &mainDirectory)
{
    // Skipping empty sections makes a trailing slash harmless: "qrc:/a/WeldJoint/" and
    // "/a/WeldJoint" both give "WeldJoint".
    const QString folder = mainDirectory.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
    return folder.toLower() + QStringLiteral(".png");
}
