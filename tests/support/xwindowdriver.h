#ifndef XWINDOWDRIVER_H
#define XWINDOWDRIVER_H

#include <QtGlobal>

struct xcb_connection_t;

// Drives another process's top-level windows on the X display the tests run
// in, as a user would: closing them through the window manager protocol and
// typing keys into them. There is no window manager in the test display, so
// this does its part (focus, close requests) directly.
class XWindowDriver
{
public:
    XWindowDriver();
    ~XWindowDriver();
    XWindowDriver(const XWindowDriver &) = delete;
    XWindowDriver &operator=(const XWindowDriver &) = delete;

    bool isConnected() const { return m_connection != nullptr; }

    // A mapped top-level window of the process, or 0.
    quint32 findWindow(qint64 pid) const;
    // What the title bar's close button does.
    void requestClose(quint32 window);
    // Focuses the window and presses and releases the key (an X keysym).
    bool pressKey(quint32 window, quint32 keysym);

private:
    quint32 atom(const char *name) const;

    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
};

#endif // XWINDOWDRIVER_H
