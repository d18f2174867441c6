#ifndef TRACKER_H
#define TRACKER_H

#include <QObject>
#include <QString>
#include <QTimer>

class NetworkManager;
class QJsonObject;

// Reports the launcher's start and exit to the kit maker's event endpoint and
// quits the application once the exit event is through.
class Tracker : public QObject
{
    Q_OBJECT

public:
    explicit Tracker(NetworkManager *networkManager, QObject *parent = nullptr);

    // The build's endpoint, unless NIMBO_EVENT_URL names another that is
    // https, or plain http on this machine.
    static QString eventUrl();

private slots:
    void lastWindowClosed();
    void allRequestsFinished();

public:
    Q_INVOKABLE void setUser(QString user);
    Q_INVOKABLE void trackEvent(QString eventName);
    // Takes ownership of `body`.
    Q_INVOKABLE void sendEvent(QString eventName, QJsonObject *body);

private:
    static QString securityData();

    NetworkManager *m_networkManager = nullptr;
    QString m_userName = QStringLiteral("-10");
    QString m_platform;
    QString m_platformDetails;
    bool m_exiting = false;
    QTimer m_exitDeadline;
};

#endif // TRACKER_H
