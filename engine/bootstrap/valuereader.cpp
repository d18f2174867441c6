/*
 * Turns text in a JSON-like format into a QVariant by recursive descent. read() starts
 * readValue(), which looks at the next token and passes on to the object, array, string or number
 * reader; the first two call readValue() again for their members. All of them share m_pos, which
 * moves forward through the text. A failure sets the common ok flag to false, which nothing in
 * between sets back, and each level then returns at once.
 */
#include "valuereader.h"

#include <QtNumeric>

ValueReader::ValueReader(const QString &text)
    : m_text(text)
{
}

QVariant ValueReader::read(bool *ok)
{
    bool success = true;
    QVariant value;
    // A null text counts as success with an invalid value, whereas an empty one that is not null
    // fails for want of a token.
    if (!m_text.isNull()) {
        m_pos = 0;
        // Just one value is read; text behind it is not looked at, so "1 x" gives 1 and success.
        value = readValue(success, 0);
    }
    if (ok)
        *ok = success;
    return value;
}

void ValueReader::skipWhitespace()
{
    while (!atEnd()) {
        const QChar c = m_text.at(m_pos);
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')
            && c != QLatin1Char('\r'))
            break;
        ++m_pos;
    }
}

// Moves past whitespace but leaves the token itself unread, so after the call m_pos stands on its
// first character and a repeated call gives the same answer.
ValueReader::Token ValueReader::peekToken()
{
    skipWhitespace();
    if (atEnd())
        return NoToken;

    const QChar c = m_text.at(m_pos);
    switch (c.unicode()) {
    case '{': return ObjectOpen;
    case '}': return ObjectClose;
    case '[': return ArrayOpen;
    case ']': return ArrayClose;
    case ',': return Comma;
    case '"': return StringToken;
    case ':': return Colon;
    case '-': return NumberToken;
    default: break;
    }
    // isDigit() alone also accepts digits of other scripts, which readNumber() would not step
    // over; without the ASCII limit, one inside an array would append zeros without end.
    if (c.isDigit() && c.unicode() < 128)
        return NumberToken;

    const QStringRef rest = m_text.midRef(m_pos);
    if (rest.startsWith(QLatin1String("false")))
        return False;
    if (rest.startsWith(QLatin1String("true")))
        return True;
    if (rest.startsWith(QLatin1String("null")))
        return Null;
    return NoToken;
}

ValueReader::Token ValueReader::nextToken()
{
    const Token token = peekToken();
    switch (token) {
    case ObjectOpen:
    case ObjectClose:
    case ArrayOpen:
    case ArrayClose:
    case Comma:
    case Colon:
        ++m_pos;
        break;
    case True:
    case Null:
        m_pos += 4;
        break;
    case False:
        m_pos += 5;
        break;
    // Strings and numbers are not stepped over here: their readers need m_pos at the first
    // character.
    default:
        break;
    }
    return token;
}

// Each level of nesting is one level of recursion: a cap keeps a hostile
// document from overflowing the stack.
bool ValueReader::enterLevel(bool &ok, int depth)
{
    // The outermost container arrives with depth 0, so exactly maximumDepth levels can be open at
    // once.
    if (depth < maximumDepth)
        return true;
    qWarning("[System]- [WARNING]: value nested deeper than %d levels, text not read", maximumDepth);
    ok = false;
    return false;
}

QVariant ValueReader::readValue(bool &ok, int depth)
{
    switch (peekToken()) {
    case ObjectOpen:
        if (!enterLevel(ok, depth))
            return QVariant();
        return readObject(ok, depth + 1);
    case ArrayOpen:
        if (!enterLevel(ok, depth))
            return QVariant();
        return readArray(ok, depth + 1);
    case StringToken:
        return readString(ok);
    case NumberToken:
        return readNumber();
    case True:
        nextToken();
        return true;
    case False:
        nextToken();
        return false;
    case Null:
        nextToken();
        return QVariant();
    default:
        ok = false;
        return QVariant();
    }
}

QVariantMap ValueReader::readObject(bool &ok, int depth)
{
    QVariantMap map;
    nextToken(); // the opening brace
    for (;;) {
        const Token token = peekToken();
        if (token == NoToken && atEnd()) {
            ok = false;
            return QVariantMap();
        }
        if (token == Comma) {
            nextToken();
            continue;
        }
        if (token == ObjectClose) {
            nextToken();
            return map;
        }
        const QString key = readString(ok);
        if (!ok)
            return QVariantMap();
        if (nextToken() != Colon) {
            ok = false;
            return QVariantMap();
        }
        const QVariant value = readValue(ok, depth);
        if (!ok)
            return QVariantMap();
        // A repeated key replaces the earlier value, so {"a":1,"a":2} gives 2.
        map.insert(key, value);
    }
}

QVariantList ValueReader::readArray(bool &ok, int depth)
{
    QVariantList list;
    nextToken(); // the opening bracket
    for (;;) {
        const Token token = peekToken();
        if (token == NoToken && atEnd()) {
            ok = false;
            return QVariantList();
        }
        // Commas are skipped rather than counted, here as in objects: "[1,,2]" gives two elements
        // and "[1,]" gives one.
        if (token == Comma) {
            nextToken();
            continue;
        }
        if (token == ArrayClose) {
            nextToken();
            return list;
        }
        const QVariant value = readValue(ok, depth);
        if (!ok)
            return QVariantList();
        list.append(value);
    }
}

QString ValueReader::readString(bool &ok)
{
    skipWhitespace();
    if (atEnd()) {
        ok = false;
        return QString();
    }
    ++m_pos; // whatever stands here is taken as the opening quote

    const QChar *text = m_text.constData();
    const int size = m_text.size();
    // Most strings hold no escape: taken whole, in one copy.
    int end = m_pos;
    while (end < size && text[end] != QLatin1Char('"') && text[end] != QLatin1Char('\\'))
        ++end;
    if (end < size && text[end] == QLatin1Char('"')) {
        const QString result(text + m_pos, end - m_pos);
        m_pos = end + 1;
        return result;
    }

    // The scan met a backslash or the end of the text: keep the part already scanned and go on
    // character by character.
    QString result;
    result.reserve(end - m_pos + 16);
    result.append(text + m_pos, end - m_pos);
    m_pos = end;
    while (m_pos < size) {
        const QChar c = text[m_pos++];
        if (c == QLatin1Char('"'))
            return result;
        if (c != QLatin1Char('\\')) {
            result += c;
            continue;
        }
        if (m_pos >= size)
            break;
        const QChar escaped = text[m_pos++];
        switch (escaped.unicode()) {
        case '"': case '\\': case '/': result += escaped; break;
        case 'b': result += QLatin1Char('\b'); break;
        case 'f': result += QLatin1Char('\f'); break;
        case 'n': result += QLatin1Char('\n'); break;
        case 'r': result += QLatin1Char('\r'); break;
        case 't': result += QLatin1Char('\t'); break;
        case 'u': {
            if (size - m_pos < 4) {
                ok = false;
                return QString();
            }
            bool isHex = false;
            const ushort code = m_text.midRef(m_pos, 4).toUShort(&isHex, 16);
            result += QChar(isHex ? code : 0);
            m_pos += 4;
            break;
        }
        default:
            break; // an unknown escape drops both characters
        }
    }
    // Reached only when the text ends before the closing quote, also right after a backslash.
    ok = false;
    return QString();
}

namespace {

bool isNumberCharacter(QChar c)
{
    switch (c.unicode()) {
    case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
    case '+': case '-': case '.': case 'e': case 'E':
        return true;
    default:
        return false;
    }
}

} // namespace

QVariant ValueReader::readNumber()
{
    const int start = m_pos;
    // Takes the longest run of number characters without checking their order: "1-2" is a single
    // run, fails to convert and reads as 0.
    while (!atEnd() && isNumberCharacter(m_text.at(m_pos)))
        ++m_pos;
    const QStringRef run = m_text.midRef(start, m_pos - start);

    // A run that does not convert, an overflowing one included, reads as 0.
    bool converted = false;
    // The spelling sets the type: "7.0" gives a double, "-7" a signed and "7" an unsigned 64-bit
    // integer, which lets the positive range reach 18446744073709551615.
    if (run.contains(QLatin1Char('.'))) {
        const double value = run.toDouble(&converted);
        return converted && qIsFinite(value) ? value : 0.0;
    }
    if (run.startsWith(QLatin1Char('-'))) {
        const qlonglong value = run.toLongLong(&converted);
        return converted ? value : 0;
    }
    const qulonglong value = run.toULongLong(&converted);
    return converted ? value : 0;
}
