#ifndef PROJECTCONFIGURATION_H
#define PROJECTCONFIGURATION_H

#include <QVariant>

// The project's "qml/config.json": read once per process, on the first lookup,
// from the working directory or else the resources.
class ProjectConfiguration
{
public:
    // The top-level member named `key`, or an invalid value. The key is a plain
    // name: dots and slashes have no special meaning.
    static QVariant value(const QString &key);

    // The members of the configuration file at `path`; empty, with a warning,
    // when the file is missing, unreadable or empty.
    static QVariantMap read(const QString &path);
};

#endif // PROJECTCONFIGURATION_H
