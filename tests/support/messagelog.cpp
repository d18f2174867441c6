/*
 * Swaps in a Qt message handler for the lifetime of one object and stores each message with a flag
 * that tells traces from warnings. The two lists run in parallel: they grow and are cleared
 * together under the mutex.
 */
#include "messagelog.h"

namespace {
// The handler is a static function without a context argument, so it finds its log here.
MessageLog *s_current = nullptr;
}

MessageLog::MessageLog()
{
    Q_ASSERT(!s_current);
    s_current = this;
    m_previous = qInstallMessageHandler(&MessageLog::handler);
}

MessageLog::~MessageLog()
{
    // Restored before s_current becomes null, because the handler dereferences it unchecked.
    qInstallMessageHandler(m_previous);
    s_current = nullptr;
}

QStringList MessageLog::messages() const
{
    QMutexLocker locker(&m_mutex);
    return m_messages;
}

QStringList MessageLog::warnings() const
{
    QMutexLocker locker(&m_mutex);
    QStringList result;
    for (int i = 0; i < m_messages.size(); ++i) {
        if (!m_isTrace.at(i))
            result.append(m_messages.at(i));
    }
    return result;
}

QStringList MessageLog::debugMessages() const
{
    QMutexLocker locker(&m_mutex);
    QStringList result;
    for (int i = 0; i < m_messages.size(); ++i) {
        if (m_isTrace.at(i))
            result.append(m_messages.at(i));
    }
    return result;
}

void MessageLog::clear()
{
    QMutexLocker locker(&m_mutex);
    m_messages.clear();
    m_isTrace.clear();
}

void MessageLog::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Q_UNUSED(context)
    QMutexLocker locker(&s_current->m_mutex);
    s_current->m_messages.append(message);
    s_current->m_isTrace.append(type == QtDebugMsg || type == QtInfoMsg);
}
