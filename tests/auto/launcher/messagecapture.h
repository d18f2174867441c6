#ifndef MESSAGECAPTURE_H
#define MESSAGECAPTURE_H

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records every log message while it lives, debug lines included: the
// launcher runs as a publish build, whose own handler drops debug output.
class MessageCapture
{
public:
    MessageCapture() { s_current = this; m_previous = qInstallMessageHandler(handler); }
    ~MessageCapture() { qInstallMessageHandler(m_previous); s_current = nullptr; }

    QStringList debug;
    QStringList warnings;

    bool debugContains(const QString &text) const
    {
        for (const QString &line : debug) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtDebugMsg || type == QtInfoMsg)
            s_current->debug.append(message);
        else
            s_current->warnings.append(message);
    }

    static inline MessageCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};

#endif // MESSAGECAPTURE_H
