#ifndef SAMPLEWINDOW_H
#define SAMPLEWINDOW_H

#include "testengine.h"

#include <QQuickWindow>
#include <QString>

#include <memory>

class QQuickItem;

// One of the kit's samples in its own window, started as a user starts it
// and driven with real mouse clicks and key presses. Local storage goes to
// the folder given, so starting the same sample again finds what the last
// start stored.
class SampleWindow
{
public:
    explicit SampleWindow(const QString &storagePath);
    ~SampleWindow();

    // `mainFile` relative to the samples folder; null when it fails to load.
    QQuickWindow *start(const QString &mainFile);
    // Closes the window and ends its engine, as closing the app does.
    void stop();
    // Closes the window only; the engine and its singletons stay.
    void close();
    // Opens `mainFile` in another window of the same engine, which from then
    // on is the one driven; the earlier window stays open and is handed back.
    std::unique_ptr<QQuickWindow> startAnother(const QString &mainFile);

    QQuickWindow *window() const { return m_window.get(); }
    QQmlEngine *engine() { return m_nimbo->engine(); }
    // The window's item called `name`, or null.
    QQuickItem *item(const char *name) const;

    // These fail the running test when the item does not show up.
    void click(const char *name);
    // Clicks into the field, replaces what it holds and types `text`.
    void typeInto(const char *name, const QString &text);
    void typeText(const QString &text);

private:
    QQuickWindow *open(const QString &mainFile);

    QString m_storagePath;
    std::unique_ptr<TestEngine> m_nimbo;
    std::unique_ptr<QQuickWindow> m_window;
};

#endif // SAMPLEWINDOW_H
