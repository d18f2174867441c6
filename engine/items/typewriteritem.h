#ifndef TYPEWRITERITEM_H
#define TYPEWRITERITEM_H

#include <QQuickItem>
#include <QString>

class QTimer;

// Reveals textSource one character (one Unicode code point, so that no
// character outside the basic plane ever shows half) every typeDelay
// milliseconds in typeWriterText, which a text element binds to, and says
// typeWriterFinished() one delay after the last one. Draws nothing. Typing
// starts by itself at completion; its timer is a child, so that pausing the
// game below this item pauses the typing too.
class TypeWriterItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int typeDelay READ typeDelay WRITE setTypeDelay NOTIFY typeDelayChanged)
    Q_PROPERTY(QString textSource READ textSource WRITE setTextSource NOTIFY textSourceChanged)
    Q_PROPERTY(QString typeWriterText READ typeWriterText NOTIFY typeWriterTextChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(bool finished READ isFinished NOTIFY finishedChanged)

public:
    explicit TypeWriterItem(QQuickItem *parent = nullptr);

    // Milliseconds between two characters; 0 or less shows the whole text at once.
    int typeDelay() const { return m_typeDelay; }
    void setTypeDelay(int typeDelay);
    QString textSource() const { return m_textSource; }
    void setTextSource(const QString &textSource);
    QString typeWriterText() const { return m_typeWriterText; }
    bool isRunning() const { return m_running; }
    // The last run typed the whole text.
    bool isFinished() const { return m_finished; }

public slots:
    // Continues where a pause left off; after the end, types from the beginning.
    void start();
    void stop();
    void pause();

signals:
    void typeDelayChanged();
    void textSourceChanged();
    void typeWriterTextChanged();
    void typeWriterFinished();
    void runningChanged();
    void finishedChanged();

protected:
    void componentComplete() override;

private slots:
    void updateTypeWriter();

private:
    // Whole text shown, index at its end, finished.
    void finish();
    // Back to the beginning, nothing typed.
    void rewind();
    void stopTimer();
    void setRunning(bool running);
    void setFinished(bool finished);
    void setTypeWriterText(const QString &text);
    // False, with the timer warning, before completion made the timer.
    bool checkTimer() const;

    int m_typeDelay = 100;
    QTimer *m_timer = nullptr; // made at completion
    // Where the next character starts in textSource (UTF-16 units); the typed
    // text is always the part of textSource before it.
    int m_index = 0;
    QString m_textSource;
    QString m_typeWriterText;
    bool m_running = false;
    bool m_finished = false;
};

#endif // TYPEWRITERITEM_H
