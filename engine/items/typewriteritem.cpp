/*
 * Types a text out piece by piece: each timer tick moves one character from the source into the
 * shown text, and the tick after the last one ends the run. The index, the shown text and the two
 * state flags change together through finish(), rewind() and the private setters, which signal
 * only real changes. The timer exists only from completion on, so the code that a declared
 * property can reach earlier copes without it.
 */
#include "typewriteritem.h"

#include <QTimer>

TypeWriterItem::TypeWriterItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void TypeWriterItem::componentComplete()
{
    QQuickItem::componentComplete();
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &TypeWriterItem::updateTypeWriter);
    m_timer->setInterval(m_typeDelay);
    // Runs last, because start() needs the timer made above; a declared delay of 0 or less shows
    // the whole text here.
    start();
}

bool TypeWriterItem::checkTimer() const
{
    if (!m_timer) {
        qWarning("TypeWriterItem: The timer of this item was not available. The function completed() "
                 "may not be called before from the system.");
    }
    return m_timer;
}

void TypeWriterItem::updateTypeWriter()
{
    if (m_index >= m_textSource.size()) {
        finish();
        return;
    }
    setFinished(false);
    // The bounds check comes before the second at(), so a lone high surrogate at the end counts as
    // one unit. With "A" followed by a pair, the index goes 0, 1, 3.
    const bool pair = m_textSource.at(m_index).isHighSurrogate() && m_index + 1 < m_textSource.size()
                      && m_textSource.at(m_index + 1).isLowSurrogate();
    const int length = pair ? 2 : 1;
    m_typeWriterText.append(m_textSource.midRef(m_index, length));
    m_index += length;
    emit typeWriterTextChanged();
}

void TypeWriterItem::finish()
{
    stopTimer();
    m_index = m_textSource.size();
    setTypeWriterText(m_textSource);
    setFinished(true);
    emit typeWriterFinished();
}

void TypeWriterItem::rewind()
{
    m_index = 0;
    setTypeWriterText(QString());
}

void TypeWriterItem::stopTimer()
{
    if (m_timer && m_timer->isActive()) {
        m_timer->stop();
        setRunning(false);
    }
}

void TypeWriterItem::start()
{
    // Handled before the timer check, as finish() works without a timer.
    if (m_typeDelay <= 0) {
        finish();
        return;
    }
    if (!checkTimer())
        return;
    // An empty source also comes through here; its first tick finishes the run.
    if (m_index >= m_textSource.size())
        rewind();
    m_timer->start(m_typeDelay);
    setRunning(true);
    setFinished(false);
}

void TypeWriterItem::pause()
{
    if (checkTimer())
        stopTimer();
}

void TypeWriterItem::stop()
{
    if (!checkTimer())
        return;
    stopTimer();
    rewind();
}

void TypeWriterItem::setTextSource(const QString &textSource)
{
    if (m_textSource == textSource)
        return;
    m_textSource = textSource;
    // A declared text arrives before completion, with no timer to stop yet.
    stopTimer();
    rewind();
    setFinished(false);
    emit textSourceChanged();
}

void TypeWriterItem::setTypeDelay(int typeDelay)
{
    if (m_typeDelay == typeDelay)
        return;
    m_typeDelay = typeDelay;
    // A declared delay arrives before completion, which applies it.
    if (m_timer) {
        // Read before stopTimer(), which clears it; a paused text stays paused with the new delay.
        const bool wasActive = m_timer->isActive();
        stopTimer();
        if (typeDelay <= 0) {
            finish();
        } else {
            m_timer->setInterval(typeDelay);
            if (wasActive) {
                m_timer->start();
                setRunning(true);
            }
        }
    }
    emit typeDelayChanged();
}

void TypeWriterItem::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
}

void TypeWriterItem::setFinished(bool finished)
{
    if (m_finished == finished)
        return;
    m_finished = finished;
    emit finishedChanged();
}

void TypeWriterItem::setTypeWriterText(const QString &text)
{
    if (m_typeWriterText == text)
        return;
    m_typeWriterText = text;
    emit typeWriterTextChanged();
}
