#include "globalkeyforwarder.h"

#include "nimboquickkeyevent.h"

#include <QCoreApplication>
#include <QKeyEvent>

GlobalKeyForwarder::GlobalKeyForwarder(QObject *parent)
    : QObject(parent)
{
    // QML handlers of `pressed` need the wrapper's type to read its properties.
    qRegisterMetaType<NimboQuickKeyEvent *>();
    // On the application object the filter sees the presses of every window.
    QCoreApplication::instance()->installEventFilter(this);
}

bool GlobalKeyForwarder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // A window's root item gets a press only when no item has the focus or
    // the focused items left it unaccepted.
    if (qstrcmp(watched->metaObject()->className(), "QQuickRootItem") != 0)
        return false;

    NimboQuickKeyEvent wrapper(*static_cast<QKeyEvent *>(event));
    wrapper.setAccepted(false);
    emit pressed(&wrapper);
    return wrapper.isAccepted();
}
