/*
 * Measures how often a window shows a frame, and how long frames take. takeFrame() records the
 * interval at each swap, while a timer has publish() trim the history and average the last second.
 * A change of window or running state goes through listen(), which discards old figures and starts
 * afresh.
 */
#include "frameratemeter.h"

namespace {

constexpr qint64 nanosecondsPerSecond = 1000000000;

} // namespace

FrameRateMeter::FrameRateMeter(QObject *parent)
    : QObject(parent)
{
    m_publishing.setInterval(250);
    connect(&m_publishing, &QTimer::timeout, this, &FrameRateMeter::publish);
}

void FrameRateMeter::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    m_window = window;
    listen();
    emit windowChanged();
}

void FrameRateMeter::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    listen();
    emit runningChanged();
}

QVariantList FrameRateMeter::frameTimes() const
{
    QVariantList times;
    times.reserve(int(m_history.size()));
    for (const Frame &frame : m_history)
        times.append(frame.milliseconds);
    return times;
}

void FrameRateMeter::listen()
{
    disconnect(m_frames);
    m_history.clear();
    // Negative means no frame yet: the first one only sets the starting point, having no interval
    // to record.
    m_lastFrameAt = -1;
    m_framesPerSecond = 0;
    m_frameTime = 0;
    if (!m_running || !m_window) {
        m_publishing.stop();
        emit measured();
        return;
    }
    m_clock.start();
    // Frames are swapped on the GUI thread (the basic render loop); direct,
    // so each is timed when it is shown, not when the event loop comes by.
    m_frames = connect(m_window, &QQuickWindow::frameSwapped, this, &FrameRateMeter::takeFrame,
                       Qt::DirectConnection);
    m_publishing.start();
}

void FrameRateMeter::takeFrame()
{
    const qint64 now = m_clock.nsecsElapsed();
    if (m_lastFrameAt >= 0)
        m_history.push_back({now, (now - m_lastFrameAt) / 1e6});
    m_lastFrameAt = now;
}

void FrameRateMeter::publish()
{
    const qint64 now = m_clock.nsecsElapsed();
    // Frames are appended in time order, so trimming can stop at the first one recent enough.
    while (!m_history.empty() && m_history.front().shownAt < now - historySeconds() * nanosecondsPerSecond)
        m_history.pop_front();
    int frames = 0;
    double milliseconds = 0;
    // Walks back from the newest frame: 50 frames of 20 ms within the last second give a rate of
    // 50 and a frame time of 20.
    for (auto frame = m_history.rbegin(); frame != m_history.rend()
         && frame->shownAt >= now - nanosecondsPerSecond; ++frame) {
        ++frames;
        milliseconds += frame->milliseconds;
    }
    m_framesPerSecond = frames;
    m_frameTime = frames > 0 ? milliseconds / frames : 0;
    emit measured();
}
