#include "system.h"

#include "nimbofileutils.h"
#include "projectconfiguration.h"
#include "valuereader.h"
#include "valuewriter.h"

#include <QJSValue>
#include <QMetaProperty>
#include <QPointF>
#include <QColor>
#include <QUrl>

namespace {

QVariant unwrapped(const QVariant &value)
{
    const QVariant plain = value.userType() == qMetaTypeId<QJSValue>()
        ? value.value<QJSValue>().toVariant()
        : value;
    // QML's null is a valid variant of type nullptr; the format treats it as no value.
    return plain.userType() == QMetaType::Nullptr ? QVariant() : plain;
}

} // namespace

System::System(QObject *parent)
    : QObject(parent)
{
    m_screenOrientation = orientationFromText(getConfigValue(QStringLiteral("orientation")).toString());
    m_appIdentifier = getConfigValue(QStringLiteral("identifier")).toString();
    const QVariant versionCode = getConfigValue(QStringLiteral("versioncode"));
    if (versionCode.isValid())
        m_appVersionCode = versionCode.toInt();
    m_publishBuild = getConfigValue(QStringLiteral("stage")).toString() == QLatin1String("publish");
}

System::ScreenOrientation System::orientationFromText(const QString &text)
{
    if (text == QLatin1String("landscape"))
        return ScreenOrientationLandscape;
    if (text == QLatin1String("portrait"))
        return ScreenOrientationPortrait;
    if (text == QLatin1String("sensorLandscape"))
        return ScreenOrientationSensorLandscape;
    if (text == QLatin1String("sensorPortrait"))
        return ScreenOrientationSensorPortrait;
    return ScreenOrientationAuto;
}

QVariant System::getConfigValue(const QString &configPath)
{
    return ProjectConfiguration::value(configPath);
}

QVariantMap System::parse(const QString &stringData)
{
    bool ok = true;
    const QVariant value = ValueReader(stringData).read(&ok);
    if (!ok)
        qWarning().noquote() << "[System]- [WARNING]: System can't parse stringData file" << stringData;
    return value.toMap();
}

QString System::stringify(const QVariant &data, const QStringList &includes, QObject *sourceObject)
{
    return stringifyWithBasePath(data, includes, NimboFileUtils::getBasePath(sourceObject));
}

QString System::stringifyWithBasePath(const QVariant &data, const QStringList &includes,
                                      const QString &basePath)
{
    const QVariant value = unwrapped(data);
    const ValueWriter writer(basePath);
    QByteArray out;

    if (includes.isEmpty()) {
        if (!writer.write(value, out)) {
            qWarning().noquote() << "[WARNING]: serializeData can't load " + value.toString();
            return QString();
        }
        return QString::fromUtf8(out);
    }

    const QVariantMap map = value.toMap();
    out += '{';
    bool first = true;
    for (const QString &key : includes) {
        if (!first)
            out += ',';
        first = false;
        out += " \"" + key.toUtf8() + "\" : ";
        const QVariant member = map.value(key);
        QByteArray memberText;
        if (writer.write(member, memberText))
            out += memberText;
        else
            qWarning().noquote() << "[WARNING]: serializeData can't load " + member.toString();
    }
    out += " }";
    return QString::fromUtf8(out);
}

QString System::stringifyObject(QObject *data, const QStringList &includedProperties)
{
    return stringify(qobject2qvariant(data, includedProperties), includedProperties, data);
}

QVariantMap System::jsonMapWithPropertiesResolved(const QVariant &, const QStringList &, QObject *)
{
    return QVariantMap();
}

QVariantMap System::jsonMapForObjectWithPropertiesResolved(const QVariant &, const QStringList &,
                                                           QObject *)
{
    return QVariantMap();
}

QString System::typeOf(const QVariant &variant)
{
    const QVariant value = unwrapped(variant);
    if (!value.isValid())
        return QStringLiteral("null");

    switch (static_cast<int>(value.type())) {
    case QMetaType::QVariantList: return QStringLiteral("list");
    case QMetaType::QStringList: return QStringLiteral("stringlist");
    case QMetaType::QVariantHash: return QStringLiteral("hash");
    case QMetaType::QVariantMap: return QStringLiteral("map");
    case QMetaType::QString: return QStringLiteral("string");
    case QMetaType::QByteArray: return QStringLiteral("bytearray");
    case QMetaType::Double: return QStringLiteral("double");
    case QMetaType::Bool: return QStringLiteral("boolean");
    case QMetaType::ULongLong: return QStringLiteral("number");
    case QMetaType::QPointF: return QStringLiteral("point");
    case QMetaType::QColor: return QStringLiteral("color");
    case QMetaType::QUrl: return QStringLiteral("url");
    default: break;
    }
    if (value.canConvert<qlonglong>() || value.canConvert<long>())
        return QStringLiteral("number");
    if (value.canConvert<QString>())
        return QStringLiteral("string");
    return QStringLiteral("null");
}

QVariant System::qobject2qvariant(const QObject *object, const QStringList &includedProperties)
{
    if (!object)
        return QVariant();

    QVariantMap map;
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isReadable())
            continue;
        if (!includedProperties.isEmpty() && !includedProperties.contains(QLatin1String(property.name())))
            continue;
        map.insert(QString::fromLatin1(property.name()), object->property(property.name()));
    }
    return map;
}
