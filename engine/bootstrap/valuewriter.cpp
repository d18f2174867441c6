#include "valuewriter.h"

#include <QColor>
#include <QPointF>
#include <QUrl>

ValueWriter::ValueWriter(const QString &basePath)
    : m_basePath(basePath)
{
}

QByteArray ValueWriter::escapedString(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    out.reserve(bytes.size() + 2);
    out += '"';
    for (const char c : bytes) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c; break;
        }
    }
    out += '"';
    return out;
}

QByteArray ValueWriter::formattedDouble(double value)
{
    QByteArray text = QByteArray::number(value, 'g', 20);
    if (!text.contains('.') && !text.contains('e'))
        text += ".0";
    return text;
}

QByteArray ValueWriter::relativeUrl(const QUrl &url) const
{
    QString text = url.toString();
    if (!m_basePath.isEmpty()) {
        if (text.startsWith(QLatin1String("qrc")))
            text.remove(QStringLiteral("qrc"));
        if (text.startsWith(QLatin1String("file:")))
            text.remove(QStringLiteral("file:"));
        QString base = m_basePath;
        if (base.startsWith(QLatin1String("file:")))
            base.remove(QStringLiteral("file:"));
        text.remove(base);
        text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    return text.toUtf8();
}

bool ValueWriter::writeList(const QVariantList &list, QByteArray &out) const
{
    out += "[ ";
    bool first = true;
    for (const QVariant &element : list) {
        if (!first)
            out += ", ";
        first = false;
        if (!write(element, out))
            return false;
    }
    out += " ]";
    return true;
}

namespace {

template <typename Map>
bool writeMembers(const ValueWriter &writer, const Map &map, QByteArray &out)
{
    out += "{ ";
    bool first = true;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (!first)
            out += ", ";
        first = false;
        out += ValueWriter::escapedString(it.key());
        out += " : ";
        if (!writer.write(it.value(), out))
            return false;
    }
    out += " }";
    return true;
}

} // namespace

bool ValueWriter::write(const QVariant &value, QByteArray &out) const
{
    // QML's null arrives as a valid variant of type nullptr.
    if (!value.isValid() || value.userType() == QMetaType::Nullptr) {
        out += "null";
        return true;
    }

    switch (static_cast<int>(value.type())) {
    case QMetaType::QVariantList:
        return writeList(value.toList(), out);
    case QMetaType::QStringList:
        return writeList(value.toList(), out);
    case QMetaType::QVariantHash:
        return writeMembers(*this, value.toHash(), out);
    case QMetaType::QVariantMap:
        return writeMembers(*this, value.toMap(), out);
    case QMetaType::QString:
    case QMetaType::QByteArray:
        out += escapedString(value.toString());
        return true;
    case QMetaType::Double:
        out += formattedDouble(value.toDouble());
        return true;
    case QMetaType::Bool:
        out += value.toBool() ? "true" : "false";
        return true;
    case QMetaType::ULongLong:
        out += QByteArray::number(value.toULongLong());
        return true;
    case QMetaType::QPointF: {
        const QPointF point = value.toPointF();
        out += '"' + formattedDouble(point.x()) + ", " + formattedDouble(point.y()) + '"';
        return true;
    }
    case QMetaType::QColor: {
        QColor color;
        color.setNamedColor(value.toString());
        out += '"' + color.name().toUtf8() + '"';
        return true;
    }
    case QMetaType::QUrl:
        out += '"' + relativeUrl(value.toUrl()) + '"';
        return true;
    default:
        break;
    }

    if (value.canConvert<qlonglong>()) {
        out += QByteArray::number(value.toLongLong());
        return true;
    }
    if (value.canConvert<long>()) {
        out += QByteArray::number(static_cast<qlonglong>(value.value<long>()));
        return true;
    }
    if (value.canConvert<QString>()) {
        out += escapedString(value.toString());
        return true;
    }
    return false;
}
