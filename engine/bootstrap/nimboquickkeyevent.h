#ifndef NIMBOQUICKKEYEVENT_H
#define NIMBOQUICKKEYEVENT_H

#include <QKeyEvent>
#include <QKeySequence>
#include <QObject>

// A key press offered to QML by the global key forwarder; setting `accepted`
// keeps the press from the window's root item. Lives only while `pressed` is
// being emitted.
class NimboQuickKeyEvent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int key READ key CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(int modifiers READ modifiers CONSTANT)
    Q_PROPERTY(bool isAutoRepeat READ isAutoRepeat CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(quint32 nativeScanCode READ nativeScanCode CONSTANT)
    Q_PROPERTY(bool accepted READ isAccepted WRITE setAccepted)

public:
    explicit NimboQuickKeyEvent(const QKeyEvent &event, QObject *parent = nullptr);

    int key() const;
    QString text() const;
    int modifiers() const;
    bool isAutoRepeat() const;
    int count() const;
    quint32 nativeScanCode() const;

    bool isAccepted() const;
    void setAccepted(bool accepted);

    Q_REVISION(2) Q_INVOKABLE bool matches(QKeySequence::StandardKey key) const;

private:
    QKeyEvent m_event;
};

#endif // NIMBOQUICKKEYEVENT_H
