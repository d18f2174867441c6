/*
 * Installs itself as Qt's message handler for its lifetime, with file-level pointers leading the
 * static handler to the live recorder's list and the earlier handler.
 */
#include "messagerecorder.h"

namespace {
QStringList *recorded = nullptr;
QtMessageHandler previousHandler = nullptr;
} // namespace

MessageRecorder::MessageRecorder()
{
    Q_ASSERT(!recorded); // one at a time
    recorded = &m_warnings;
    m_previous = qInstallMessageHandler(&MessageRecorder::handler);
    previousHandler = m_previous;
}

MessageRecorder::~MessageRecorder()
{
    qInstallMessageHandler(m_previous);
    recorded = nullptr;
    previousHandler = nullptr;
}

void MessageRecorder::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool platform = context.category && qstrncmp(context.category, "qt.", 3) == 0;
    // A message without a category counts as the sample's own and is kept.
    if (type != QtDebugMsg && type != QtInfoMsg && !platform && recorded)
        recorded->append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}
