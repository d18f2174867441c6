#ifndef QUIETMESSAGEHANDLER_H
#define QUIETMESSAGEHANDLER_H

// The message handler of builds whose log output is off: debug and info
// messages are dropped, warnings and worse go to standard error with their
// source location. Switching is process-wide.
namespace QuietMessageHandler {

// Takes over from the handler in place; installing twice changes nothing.
void install();

// Gives the messages back to the handler that was in place before install()
// (Qt's default unless the host installed its own); does nothing while the
// quiet handler is not installed.
void uninstall();

} // namespace QuietMessageHandler

#endif // QUIETMESSAGEHANDLER_H
