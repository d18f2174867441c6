/*
 * Turns a variant tree into text by recursion: write() picks a form from the variant's type, and
 * the list and map helpers call write() again for their elements. The text is appended to one byte
 * array of the caller, so a failure deep inside leaves what came before it in place and returns as
 * false through the levels above. Strings, keys and doubles pass through the two static helpers,
 * which see to escapes and decimal points. The only state is the base path, which relativeUrl()
 * takes out of URLs.
 */
#include "valuewriter.h"

#include <QColor>
#include <QPointF>
#include <QStringList>
#include <QUrl>
#include <QtNumeric>

ValueWriter::ValueWriter(const QString &basePath)
    : m_basePath(basePath)
{
}

namespace {

// Expects a code point from 0x80 up: the shortest form here has two bytes, so ASCII is left to the
// caller. The branches write the lead and middle bytes, the last line the final six bits. U+00E9
// gives c3 a9, U+20AC gives e2 82 ac.
void appendUtf8(uint code, QByteArray &out)
{
    if (code < 0x800) {
        out += char(0xc0 | (code >> 6));
    } else if (code < 0x10000) {
        out += char(0xe0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3f));
    } else {
        out += char(0xf0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3f));
        out += char(0x80 | ((code >> 6) & 0x3f));
    }
    out += char(0x80 | (code & 0x3f));
}

} // namespace

void ValueWriter::appendEscapedString(const QString &text, QByteArray &out)
{
    out += '"';
    const QChar *characters = text.constData();
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const ushort c = characters[i].unicode();
        switch (c) {
        case '\\': out += "\\\\"; continue;
        case '"': out += "\\\""; continue;
        case '\b': out += "\\b"; continue;
        case '\f': out += "\\f"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        default: break;
        }
        if (c < 0x80) {
            out += char(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < size
                   && QChar::isLowSurrogate(characters[i + 1].unicode())) {
            // A pair is one code point: D83D DE00 becomes U+1F600, four bytes. The extra increment
            // skips the low half, which would otherwise be escaped as a lone one.
            appendUtf8(QChar::surrogateToUcs4(c, characters[i + 1].unicode()), out);
            ++i;
        } else if (QChar::isSurrogate(c)) {
            // Half of a pair has no UTF-8 form; its escape keeps it.
            out += "\\u" + QByteArray::number(c, 16);
        } else {
            appendUtf8(c, out);
        }
    }
    out += '"';
}

void ValueWriter::appendDouble(double value, QByteArray &out)
{
    // Seventeen significant digits restore a double exactly, so 20 lose nothing. The 'g' format
    // leaves out the point of whole numbers, which is why it may have to be put back.
    const QByteArray text = QByteArray::number(value, 'g', 20);
    if (text.contains('.')) {
        out += text;
        return;
    }
    // The reader takes a number without a point for an integer, so 1e+21
    // goes out as 1.0e+21 and 3 as 3.0.
    const int exponent = text.indexOf('e');
    if (exponent < 0) {
        out += text;
        out += ".0";
        return;
    }
    out += text.left(exponent);
    out += ".0";
    out += text.mid(exponent);
}

QByteArray ValueWriter::relativeUrl(const QUrl &url) const
{
    QString text = url.toString();
    if (!m_basePath.isEmpty()) {
        // The colon stays: qrc:/a.png becomes :/a.png, the path form of Qt resources.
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

template <typename List>
bool ValueWriter::writeList(const List &list, QByteArray &out) const
{
    out += "[ ";
    bool first = true;
    for (const auto &element : list) {
        if (!first)
            out += ", ";
        first = false;
        if (!write(element, out))
            return false;
    }
    out += " ]";
    return true;
}

// Members follow the container's own order: sorted by key for a map, unspecified for a hash, so
// equal hashes may give different texts.
template <typename Map>
bool ValueWriter::writeMembers(const Map &map, QByteArray &out) const
{
    out += "{ ";
    bool first = true;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (!first)
            out += ", ";
        first = false;
        appendEscapedString(it.key(), out);
        out += " : ";
        if (!write(it.value(), out))
            return false;
    }
    out += " }";
    return true;
}

bool ValueWriter::write(const QVariant &value, QByteArray &out) const
{
    // QML's null arrives as a valid variant of type nullptr.
    if (!value.isValid() || value.userType() == QMetaType::Nullptr) {
        out += "null";
        return true;
    }

    // Types that also convert to an integer need their case before the fallbacks below: a string
    // would otherwise go out as a bare number, and true as 1. Reading through constData() avoids
    // copying the containers.
    switch (static_cast<int>(value.type())) {
    case QMetaType::QVariantList:
        return writeList(*static_cast<const QVariantList *>(value.constData()), out);
    case QMetaType::QStringList:
        return writeList(*static_cast<const QStringList *>(value.constData()), out);
    case QMetaType::QVariantHash:
        return writeMembers(*static_cast<const QVariantHash *>(value.constData()), out);
    case QMetaType::QVariantMap:
        return writeMembers(*static_cast<const QVariantMap *>(value.constData()), out);
    case QMetaType::QString:
        appendEscapedString(*static_cast<const QString *>(value.constData()), out);
        return true;
    case QMetaType::QByteArray:
        appendEscapedString(value.toString(), out);
        return true;
    case QMetaType::Double: {
        const double number = *static_cast<const double *>(value.constData());
        if (qIsFinite(number))
            appendDouble(number, out);
        else
            out += "null";
        return true;
    }
    case QMetaType::Bool:
        out += value.toBool() ? "true" : "false";
        return true;
    case QMetaType::ULongLong:
        out += QByteArray::number(value.toULongLong());
        return true;
    case QMetaType::QPointF: {
        const QPointF point = value.toPointF();
        out += '"';
        appendDouble(point.x(), out);
        out += ", ";
        appendDouble(point.y(), out);
        out += '"';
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

    // Takes int, among others. The order matters: a type that converts to both an integer and a
    // string is written as a number.
    if (value.canConvert<qlonglong>()) {
        out += QByteArray::number(value.toLongLong());
        return true;
    }
    if (value.canConvert<long>()) {
        out += QByteArray::number(static_cast<qlonglong>(value.value<long>()));
        return true;
    }
    if (value.canConvert<QString>()) {
        appendEscapedString(value.toString(), out);
        return true;
    }
    return false;
}
