/*
 * Goes from the object to its QML context, then to the engine and its root context; a property
 * that holds no QObject is reported as missing.
 */
#include "engineservices.h"

#include <QQmlContext>
#include <QQmlEngine>

QObject *EngineServices::find(const QObject *object, const char *name, Lookup *lookup)
{
    QQmlContext *context = object ? QQmlEngine::contextForObject(object) : nullptr;
    if (!context || !context->engine()) {
        if (lookup)
            *lookup = Lookup::NoContext;
        return nullptr;
    }
    QObject *service = context->engine()->rootContext()
                           ->contextProperty(QString::fromLatin1(name)).value<QObject *>();
    if (lookup)
        *lookup = service ? Lookup::Found : Lookup::Missing;
    return service;
}
