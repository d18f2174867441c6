#ifndef LAUNCHERENGINE_H
#define LAUNCHERENGINE_H

class QQmlEngine;

// Readies a QML engine for the launcher's QML; call it before
// NBApplication::initialize, which takes the engine's base URL once.
// The base URL becomes the executable's folder, so that ../assets/... is
// served from beside the executable whatever the working directory, and the
// build settings are published as "launcherSettings".
void prepareLauncherEngine(QQmlEngine *engine);

#endif // LAUNCHERENGINE_H
