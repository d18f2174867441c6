#ifndef VALUEREADER_H
#define VALUEREADER_H

#include <QString>
#include <QVariant>

// Reads the engine's text format: JSON, lenient about commas (optional,
// repeated and trailing ones are accepted). Numbers with a point read as
// doubles, others as 64-bit integers; a number that does not fit reads as 0.
// Objects and arrays nest at most `maximumDepth` levels deep.
class ValueReader
{
public:
    explicit ValueReader(const QString &text);

    // The first complete value of the text; false in `ok` when it is malformed.
    QVariant read(bool *ok);

    static constexpr int maximumDepth = 512;

private:
    enum Token {
        NoToken,
        ObjectOpen,
        ObjectClose,
        ArrayOpen,
        ArrayClose,
        StringToken,
        NumberToken,
        Colon,
        Comma,
        True,
        False,
        Null
    };

    void skipWhitespace();
    Token peekToken();
    Token nextToken();
    QVariant readValue(bool &ok, int depth);
    QVariantMap readObject(bool &ok, int depth);
    QVariantList readArray(bool &ok, int depth);
    bool enterLevel(bool &ok, int depth);
    QString readString(bool &ok);
    QVariant readNumber();
    bool atEnd() const { return m_pos >= m_text.size(); }

    const QString m_text;
    int m_pos = 0;
};

#endif // VALUEREADER_H
