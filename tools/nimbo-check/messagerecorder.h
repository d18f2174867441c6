#ifndef MESSAGERECORDER_H
#define MESSAGERECORDER_H

#include <QStringList>
#include <QtGlobal>

// Keeps every warning, critical and fatal message logged while it exists
// and passes all messages on to the handler before it. Qt's own platform
// categories ("qt.*") are left out: they describe the display, not the sample.
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QStringList warnings() const { return m_warnings; }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QStringList m_warnings;
    QtMessageHandler m_previous = nullptr;
};

#endif // MESSAGERECORDER_H
