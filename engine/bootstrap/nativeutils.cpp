#include "nativeutils.h"

#include <QDesktopServices>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrlQuery>

NativeUtils::NativeUtils(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
    emit displaySleepEnabledChanged(m_displaySleepEnabled);
    // QML may read "platformStatusBarVisible" from the start.
    setStatusBarStyle(StatusBarStyleHidden);
}

bool NativeUtils::displaySleepEnabled() const
{
    return m_displaySleepEnabled;
}

void NativeUtils::setDisplaySleepEnabled(bool enabled)
{
    if (m_displaySleepEnabled == enabled)
        return;
    // Desktops have no display sleep to hold off; only the value is kept.
    m_displaySleepEnabled = enabled;
    emit displaySleepEnabledChanged(enabled);
}

void NativeUtils::displayTextInput(const QString &title, const QString &description,
                                   const QString &placeholder, const QString &text)
{
    const QString initialText = text.isEmpty() ? placeholder : text;
    bool accepted = false;
    const QString enteredText = QInputDialog::getText(nullptr, title, description, QLineEdit::Normal,
                                                      initialText, &accepted);
    emit textInputFinished(accepted, enteredText);
}

void NativeUtils::displayMessageBox(const QString &title, const QString &description, int buttons)
{
    QMessageBox box;
    box.setText(title);
    box.setInformativeText(description);
    box.setStandardButtons((buttons & 2) ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    // Closing the box answers with its escape button: Cancel when there is one.
    const int answer = box.exec();
    emit messageBoxFinished(answer != QMessageBox::Cancel);
}

void NativeUtils::openUrl(const QString &urlString)
{
    QDesktopServices::openUrl(QUrl(urlString, QUrl::TolerantMode));
}

void NativeUtils::sendEmail(const QString &to, const QString &subject, const QString &message)
{
    QUrl url(QStringLiteral("mailto:") + to, QUrl::TolerantMode);
    // Encode everything but the unreserved characters, so that "&", "=", "+"
    // and line breaks reach the mail program as text.
    QUrlQuery query;
    if (!subject.isEmpty())
        query.addQueryItem(QStringLiteral("subject"), QString::fromLatin1(QUrl::toPercentEncoding(subject)));
    if (!message.isEmpty())
        query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(message)));
    if (!query.isEmpty())
        url.setQuery(query);
    QDesktopServices::openUrl(url);
}

void NativeUtils::clearComponentCache()
{
    m_engine->clearComponentCache();
}

void NativeUtils::vibrate()
{
}

void NativeUtils::share(const QString &text, const QUrl &url)
{
    Q_UNUSED(text)
    Q_UNUSED(url)
}

void NativeUtils::setNewParent(QObject *child, QObject *newParent)
{
    // Re-parenting only matters for the native views of mobile platforms.
    Q_UNUSED(child)
    Q_UNUSED(newParent)
}

void NativeUtils::setWindowColor(const QColor &color)
{
    Q_UNUSED(color)
}

void NativeUtils::setStatusBarStyle(NativeUtils::StatusBarStyle style)
{
    // A desktop window has no status bar to show, whatever the style.
    Q_UNUSED(style)
    m_engine->rootContext()->setContextProperty(QStringLiteral("platformStatusBarVisible"), false);
}

double NativeUtils::statusBarHeight()
{
    return 0;
}
