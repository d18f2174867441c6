/*
 * Holds a copy of a key event and answers QML's property reads from it.
 */
#include "nimboquickkeyevent.h"

NimboQuickKeyEvent::NimboQuickKeyEvent(const QKeyEvent &event, QObject *parent)
    : QObject(parent)
    , m_event(event)
{
}

int NimboQuickKeyEvent::key() const
{
    return m_event.key();
}

QString NimboQuickKeyEvent::text() const
{
    return m_event.text();
}

int NimboQuickKeyEvent::modifiers() const
{
    return int(m_event.modifiers());
}

bool NimboQuickKeyEvent::isAutoRepeat() const
{
    return m_event.isAutoRepeat();
}

int NimboQuickKeyEvent::count() const
{
    return m_event.count();
}

quint32 NimboQuickKeyEvent::nativeScanCode() const
{
    return m_event.nativeScanCode();
}

bool NimboQuickKeyEvent::isAccepted() const
{
    return m_event.isAccepted();
}

void NimboQuickKeyEvent::setAccepted(bool accepted)
{
    // The flag changes on the copy alone; the event passed to the constructor stays as it was, so
    // the outcome has to be read back through isAccepted().
    m_event.setAccepted(accepted);
}

bool NimboQuickKeyEvent::matches(QKeySequence::StandardKey key) const
{
    return m_event.matches(key);
}
