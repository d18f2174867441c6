#ifndef VALUEWRITER_H
#define VALUEWRITER_H

#include <QByteArray>
#include <QString>
#include <QVariant>

// Writes values in the engine's text format: JSON with blanks inside brackets
// and around colons, points, colours and URLs as strings of their own form,
// and file URLs below a base folder relative to it. A number that is not
// finite is written as null, so the text always reads back.
class ValueWriter
{
public:
    explicit ValueWriter(const QString &basePath = QString());

    // False when some part of the value has no text form; `out` is then undefined.
    bool write(const QVariant &value, QByteArray &out) const;

    // `text` between double quotes, escaped, in UTF-8.
    static void appendEscapedString(const QString &text, QByteArray &out);
    static void appendDouble(double value, QByteArray &out);

private:
    template <typename List>
    bool writeList(const List &list, QByteArray &out) const;
    template <typename Map>
    bool writeMembers(const Map &map, QByteArray &out) const;
    QByteArray relativeUrl(const QUrl &url) const;

    QString m_basePath;
};

#endif // VALUEWRITER_H
