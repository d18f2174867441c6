#ifndef NATIVEUTILS_H
#define NATIVEUTILS_H

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>

class QQmlEngine;

// The `nativeUtils` service: native dialogs, handing web addresses and e-mail
// drafts to the desktop, the component cache, and the mobile-platform calls
// (vibration, sharing, status bar...) that do nothing on the desktop.
class NativeUtils : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool displaySleepEnabled READ displaySleepEnabled WRITE setDisplaySleepEnabled
               NOTIFY displaySleepEnabledChanged)

public:
    enum StatusBarStyle {
        StatusBarStyleHidden = 0,
        StatusBarStyleWhite = 1,
        StatusBarStyleBlack = 2
    };
    Q_ENUM(StatusBarStyle)

    explicit NativeUtils(QQmlEngine *engine, QObject *parent = nullptr);

    bool displaySleepEnabled() const;
    void setDisplaySleepEnabled(bool enabled);

signals:
    void displaySleepEnabledChanged(bool enabled);
    void textInputFinished(bool accepted, const QString &enteredText);
    void messageBoxFinished(bool accepted);
    void statusBarHeightChanged(double height);

public slots:
    void displayTextInput(const QString &title, const QString &description,
                          const QString &placeholder = QString(), const QString &text = QString());
    // `buttons`: the bit of value 2 adds Cancel beside OK.
    void displayMessageBox(const QString &title, const QString &description = QString(), int buttons = 1);
    void openUrl(const QString &urlString);
    void sendEmail(const QString &to, const QString &subject = QString(), const QString &message = QString());
    void clearComponentCache();
    void vibrate();
    void share(const QString &text, const QUrl &url);

public:
    Q_INVOKABLE void setNewParent(QObject *child, QObject *newParent = nullptr);
    Q_INVOKABLE void setWindowColor(const QColor &color);
    Q_INVOKABLE void setStatusBarStyle(NativeUtils::StatusBarStyle style);
    Q_INVOKABLE double statusBarHeight();

private:
    QQmlEngine *m_engine = nullptr;
    bool m_displaySleepEnabled = false;
};

#endif // NATIVEUTILS_H
