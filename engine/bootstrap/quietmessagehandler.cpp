#include "quietmessagehandler.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler s_replacedHandler = nullptr;
bool s_installed = false;

// Release builds carry no source location; print it empty rather than
// handing printf a null pointer.
const char *orEmpty(const char *text)
{
    return text ? text : "";
}

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const char *format = nullptr;
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
        return;
    case QtWarningMsg:
        format = "Warning: %s (%s:%u, %s)\n";
        break;
    case QtCriticalMsg:
        format = "Critical: %s (%s:%u, %s)\n";
        break;
    case QtFatalMsg:
        format = "Fatal: %s (%s:%u, %s)\n";
        break;
    }
    // One write per message, so messages from other threads do not interleave.
    const QByteArray text = message.toLocal8Bit();
    std::fprintf(stderr, format, text.constData(), orEmpty(context.file),
                 static_cast<unsigned>(context.line), orEmpty(context.function));
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

namespace QuietMessageHandler {

void install()
{
    if (s_installed)
        return;
    s_replacedHandler = qInstallMessageHandler(quietHandler);
    s_installed = true;
}

void uninstall()
{
    if (!s_installed)
        return;
    qInstallMessageHandler(s_replacedHandler);
    s_installed = false;
}

} // namespace QuietMessageHandler
