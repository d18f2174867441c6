#ifndef FRAMERATEMETER_H
#define FRAMERATEMETER_H

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QVariantList>

#include <deque>

// Measures how often a window shows a new frame, for the launcher's debug
// overlay. Only while running: a meter that is not running is not connected
// to the window at all, so it costs the window nothing.
class FrameRateMeter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(int framesPerSecond READ framesPerSecond NOTIFY measured)
    Q_PROPERTY(double frameTime READ frameTime NOTIFY measured)
    Q_PROPERTY(QVariantList frameTimes READ frameTimes NOTIFY measured)
    Q_PROPERTY(int historySeconds READ historySeconds CONSTANT)

public:
    explicit FrameRateMeter(QObject *parent = nullptr);

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);

    bool running() const { return m_running; }
    void setRunning(bool running);

    // Frames shown in the last second.
    int framesPerSecond() const { return m_framesPerSecond; }
    // Their mean time, milliseconds; 0 before two frames.
    double frameTime() const { return m_frameTime; }
    // The time of every frame of the last `historySeconds`, oldest first, ms.
    QVariantList frameTimes() const;
    int historySeconds() const { return 5; }

signals:
    void windowChanged();
    void runningChanged();
    // The figures were brought up to date (four times a second).
    void measured();

private:
    void listen();
    void takeFrame();
    void publish();

    QPointer<QQuickWindow> m_window;
    bool m_running = false;
    QMetaObject::Connection m_frames;
    QTimer m_publishing;
    QElapsedTimer m_clock;
    // When each frame was shown, ns on m_clock, and how long it took, ms.
    struct Frame {
        qint64 shownAt;
        double milliseconds;
    };
    std::deque<Frame> m_history;
    qint64 m_lastFrameAt = -1;
    int m_framesPerSecond = 0;
    double m_frameTime = 0;
};

#endif // FRAMERATEMETER_H
