#ifndef BOX2DPLUGIN_H
#define BOX2DPLUGIN_H

#include <QQmlExtensionPlugin>

// Registers the physics types under the engine's own module; the bootstrap
// calls it on a temporary object, it is never loaded as a separate plugin.
class Box2DPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT

public:
    void registerTypes(const char *uri) override;
};

#endif // BOX2DPLUGIN_H
