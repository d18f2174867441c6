#ifndef MESSAGELOG_H
#define MESSAGELOG_H

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

// Records every message logged while it exists, debug traces included, in
// the order they were written. One at a time.
class MessageLog
{
public:
    MessageLog();
    ~MessageLog();

    QStringList messages() const;
    // Warnings, criticals and fatals only.
    QStringList warnings() const;
    // Debug and info traces only.
    QStringList debugMessages() const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // Qt's network threads may log too.
    mutable QMutex m_mutex;
    QStringList m_messages;
    QList<bool> m_isTrace; // debug or info, per message
    QtMessageHandler m_previous = nullptr;
};

#endif // MESSAGELOG_H
