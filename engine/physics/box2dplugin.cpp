#include "box2dplugin.h"

#include "box2dbody.h"
#include "box2dbox.h"
#include "box2dchain.h"
#include "box2dcircle.h"
#include "box2dedge.h"
#include "box2dfixture.h"
#include "box2dpolygon.h"
#include "box2draycast.h"
#include "box2dstatic.h"
#include "box2dworld.h"

#include <QQmlEngine>

namespace {

QObject *box2DStaticProvider(QQmlEngine *, QJSEngine *)
{
    // One object for every engine, living as long as the process.
    static Box2DStatic *instance = nullptr;
    if (!instance) {
        instance = new Box2DStatic;
        QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    }
    return instance;
}

} // namespace

// In the order of the module's type table; joints, contacts, the profile and
// the debug view join at their places. Each registration also makes the
// pointer and list types known, so they travel through properties and signals.
void Box2DPlugin::registerTypes(const char *uri)
{
    qmlRegisterType<Box2DWorld>(uri, 2, 0, "World");
    qmlRegisterType<Box2DBody>(uri, 2, 0, "Body");
    qmlRegisterUncreatableType<Box2DFixture>(uri, 2, 0, "Fixture",
                                             QStringLiteral("Base type for Box, Circle etc."));
    qmlRegisterType<Box2DBox>(uri, 2, 0, "Box");
    qmlRegisterType<Box2DCircle>(uri, 2, 0, "Circle");
    qmlRegisterType<Box2DPolygon>(uri, 2, 0, "Polygon");
    qmlRegisterType<Box2DChain>(uri, 2, 0, "Chain");
    qmlRegisterType<Box2DEdge>(uri, 2, 0, "Edge");
    qmlRegisterType<Box2DRayCast>(uri, 2, 0, "RayCast");
    qmlRegisterSingletonType<Box2DStatic>(uri, 2, 0, "Box2D", box2DStaticProvider);
}
