#ifndef VALUEWRITER_H
#define VALUEWRITER_H

#include <QByteArray>
#include <QString>
#include <QVariant>

// Writes values in the engine's text format: JSON with blanks inside brackets
// and around colons, points, colours and URLs as strings of their own form,
// and file URLs below a base folder relative to it.
class ValueWriter
{
public:
    explicit ValueWriter(const QString &basePath = QString());

    // False when some part of the value has no text form; `out` is then undefined.
    bool write(const QVariant &value, QByteArray &out) const;

    static QByteArray escapedString(const QString &text);
    static QByteArray formattedDouble(double value);

private:
    bool writeList(const QVariantList &list, QByteArray &out) const;
    QByteArray relativeUrl(const QUrl &url) const;

    QString m_basePath;
};

#endif // VALUEWRITER_H
