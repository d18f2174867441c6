#ifndef ENGINESERVICES_H
#define ENGINESERVICES_H

#include <QObject>

// How an engine object reaches the services the bootstrap publishes in the
// root context ("system", "nimboScheduler", "stepDriver", ...). The root
// context, so that a property of the same name in a nested context cannot
// stand in for an engine service.
namespace EngineServices {

enum class Lookup {
    Found,
    NoContext, // the object was not created by a QML engine
    Missing    // the engine has no object under that name
};

// The root-context object `name` of the engine that created `object`, or
// null; `lookup` tells why when it is null.
QObject *find(const QObject *object, const char *name, Lookup *lookup = nullptr);

template <class Service>
Service *find(const QObject *object, const char *name, Lookup *lookup = nullptr)
{
    QObject *service = find(object, name, lookup);
    Service *typed = qobject_cast<Service *>(service);
    if (service && !typed && lookup)
        *lookup = Lookup::Missing;
    return typed;
}

} // namespace EngineServices

#endif // ENGINESERVICES_H
