/*
 * Exercises the nativeUtils object that QML code sees: modal dialogs, opening of links and mails,
 * the component cache, status bar values, the display sleep flag and the QML type itself. init()
 * sets up a new engine through NBApplication, and nativeUtils() fetches the object from that
 * engine's root context. Dialog calls block until the dialog is answered, so a test must schedule
 * its answer with answerWhenShown() before making the call, and reads the signals from a spy
 * afterwards. URLs are diverted to m_catcher, so no browser or mail program starts.
 */
#include "nativeutils.h"
#include "nbapplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QMessageBox>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// Receives what would go to the desktop's browser or mail program.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this by name, so it must remain a slot that takes one QUrl.
    void handle(const QUrl &url) { urls.append(url); }
};

class tst_NativeUtils : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void messageBox_data();
    void messageBox();
    void textInput_data();
    void textInput();
    void openUrl_data();
    void openUrl();
    void sendEmail_data();
    void sendEmail();
    void clearComponentCacheRereadsFiles();
    void statusBarStaysHidden();
    void displaySleepEnabled();
    void qmlTypeIsUncreatable();

private:
    // Looked up on each call because every test has a new engine. The pointer is not owned and
    // must not be kept beyond cleanup().
    NativeUtils *nativeUtils() const;
    // Answers the next modal dialog of type T once it shows, from the event
    // loop that the dialog runs itself.
    template <typename T>
    void answerWhenShown(std::function<void(T *)> answer);

    std::unique_ptr<NBApplication> m_application;
    std::unique_ptr<QQmlEngine> m_engine;
    // Shared by all tests, unlike the two members above, so init() has to empty it.
    UrlCatcher m_catcher;
};

void tst_NativeUtils::init()
{
    m_application = std::make_unique<NBApplication>();
    m_engine = std::make_unique<QQmlEngine>();
    m_application->initialize(m_engine.get());
    m_catcher.urls.clear();
    // URL handlers apply to the whole process and to one scheme each. A row with another scheme
    // would bypass the catcher and reach the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "handle");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_catcher, "handle");
}

void tst_NativeUtils::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    m_engine.reset();
    m_application.reset();
}

NativeUtils *tst_NativeUtils::nativeUtils() const
{
    // Gives null when the context property is missing or holds an object of another type.
    return qobject_cast<NativeUtils *>(
        m_engine->rootContext()->contextProperty(QStringLiteral("nativeUtils")).value<QObject *>());
}

template <typename T>
void tst_NativeUtils::answerWhenShown(std::function<void(T *)> answer)
{
    // The test function is stuck inside the display call while the dialog is open, but the
    // dialog's own event loop still fires timers. Polling every 10 ms finds the dialog whenever it
    // appears.
    auto *timer = new QTimer(this);
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, [timer, answer] {
        // Until the dialog is up, the active modal widget is null or of another type, the cast
        // fails and the timer keeps running.
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Stopped before answering, so that an event loop run during the answer cannot trigger
            // a second one. deleteLater() is used because the timer's own signal is being handled:
            // deleting it at once would destroy this lambda and its copy of answer while they run.
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}

void tst_NativeUtils::messageBox_data()
{
    QTest::addColumn<QString>("description");
    // A bit mask in which only the value 2 matters to these rows: it adds Cancel, while OK is
    // there in all of them.
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("expectedButtons");
    QTest::addColumn<bool>("accepted");

    const int ok = QMessageBox::Ok;
    const int okCancel = QMessageBox::Ok | QMessageBox::Cancel;
    // buttons 1 and an empty description are the defaults: the call gives the title only.
    QTest::newRow("title only, OK") << "" << 1 << "ok" << ok << true;
    // With OK as the only button, closing the box counts as accepting it. Once Cancel is present,
    // closing counts as Cancel, as a row below checks.
    QTest::newRow("title only, closed") << "" << 1 << "close" << ok << true;
    QTest::newRow("OK of OK and Cancel") << "Details" << 2 << "ok" << okCancel << true;
    QTest::newRow("Cancel") << "Details" << 2 << "cancel" << okCancel << false;
    QTest::newRow("closed with Cancel present") << "Details" << 2 << "close" << okCancel << false;
    // 3 is 1 + 2, so Cancel is shown. In the next row 4 does not contain 2, so only OK is left.
    QTest::newRow("bit 2 among others") << "Details" << 3 << "cancel" << okCancel << false;
    QTest::newRow("no bit 2") << "Details" << 4 << "ok" << ok << true;
}

void tst_NativeUtils::messageBox()
{
    QFETCH(QString, description);
    QFETCH(int, buttons);
    QFETCH(QString, answer);
    QFETCH(int, expectedButtons);
    QFETCH(bool, accepted);

    QString shownText;
    QString shownDescription;
    int shownButtons = 0;
    // Capturing locals by reference works because the display call below does not return before
    // the box has been answered, so they are still alive when this runs.
    answerWhenShown<QMessageBox>([&](QMessageBox *box) {
        shownText = box->text();
        shownDescription = box->informativeText();
        shownButtons = int(box->standardButtons());
        if (answer == QLatin1String("close"))
            box->close();
        else
            box->button(answer == QLatin1String("ok") ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    });

    QSignalSpy finished(nativeUtils(), &NativeUtils::messageBoxFinished);
    // The default rows leave the arguments out instead of passing equal values, so the defaults
    // themselves are tested.
    if (description.isEmpty() && buttons == 1)
        nativeUtils()->displayMessageBox(QStringLiteral("Title"));
    else
        nativeUtils()->displayMessageBox(QStringLiteral("Title"), description, buttons);

    QCOMPARE(shownText, QStringLiteral("Title"));
    QCOMPARE(shownDescription, description);
    QCOMPARE(shownButtons, expectedButtons);
    // The signal has been sent by the time the call returns, and exactly once, so no waiting is
    // needed.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toBool(), accepted);
}

void tst_NativeUtils::textInput_data()
{
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    // shownText is what the field holds when the dialog opens, enteredText what the signal
    // reports. An empty typed leaves the field as it was.
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("enteredText");

    QTest::newRow("placeholder fills an empty text") << "abc" << "" << "" << "ok" << "abc" << true << "abc";
    QTest::newRow("text wins over placeholder") << "abc" << "given" << "" << "ok" << "given" << true << "given";
    QTest::newRow("typed text comes back") << "" << "" << "hello world" << "ok" << "" << true << "hello world";
    // The field opens with "abc" and gets "typed", but cancelling reports false, and the empty
    // last column is then not compared.
    QTest::newRow("Cancel") << "abc" << "" << "typed" << "cancel" << "abc" << false << "";
    QTest::newRow("closed") << "" << "given" << "" << "close" << "given" << false << "";
}

void tst_NativeUtils::textInput()
{
    QFETCH(QString, placeholder);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(QString, shownText);
    QFETCH(bool, accepted);
    QFETCH(QString, enteredText);

    QString title;
    QString label;
    QString initial;
    // Starts at a value the test does not expect, so the comparison with Normal passes only if the
    // dialog was really inspected.
    QLineEdit::EchoMode echo = QLineEdit::Password;
    answerWhenShown<QInputDialog>([&](QInputDialog *dialog) {
        title = dialog->windowTitle();
        label = dialog->labelText();
        initial = dialog->textValue();
        echo = dialog->textEchoMode();
        if (!typed.isEmpty())
            dialog->setTextValue(typed);
        if (answer == QLatin1String("ok"))
            dialog->accept();
        else if (answer == QLatin1String("cancel"))
            dialog->reject();
        else
            dialog->close();
    });

    QSignalSpy finished(nativeUtils(), &NativeUtils::textInputFinished);
    nativeUtils()->displayTextInput(QStringLiteral("Name"), QStringLiteral("Enter your name"), placeholder, text);

    QCOMPARE(title, QStringLiteral("Name"));
    QCOMPARE(label, QStringLiteral("Enter your name"));
    QCOMPARE(initial, shownText);
    QCOMPARE(echo, QLineEdit::Normal);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toBool(), accepted);
    // The text is checked only after acceptance. For a cancelled or closed dialog the test demands
    // nothing of the second argument.
    if (accepted)
        QCOMPARE(finished.first().at(1).toString(), enteredText);
}

void tst_NativeUtils::openUrl_data()
{
    QTest::addColumn<QString>("text");
    // Compared in encoded form, as bytes, so that the exact escapes count: the space in "a b" has
    // to arrive as %20.
    QTest::addColumn<QByteArray>("opened");

    QTest::newRow("plain") << "https://example.com/docs?page=2" << QByteArray("https://example.com/docs?page=2");
    QTest::newRow("tolerant about spaces") << "https://example.com/a b" << QByteArray("https://example.com/a%20b");
}

void tst_NativeUtils::openUrl()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, opened);

    nativeUtils()->openUrl(text);
    QCOMPARE(m_catcher.urls.size(), 1);
    QCOMPARE(m_catcher.urls.first().toEncoded(), opened);
}

void tst_NativeUtils::sendEmail_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("opened");

    QTest::newRow("recipient only") << QString() << QString() << QByteArray("mailto:team@example.com");
    QTest::newRow("subject and body")
        << "Hi & bye=1+2?" << QString::fromUtf8("Line 1\nLine 2/\u00fc ~._-#")
        << QByteArray("mailto:team@example.com?subject=Hi%20%26%20bye%3D1%2B2%3F"
                      "&body=Line%201%0ALine%202%2F%C3%BC%20~._-%23");
    // An empty subject is left out altogether, so body comes directly after the question mark. The
    // next row does the same for an empty body.
    QTest::newRow("body only") << "" << "x;y" << QByteArray("mailto:team@example.com?body=x%3By");
    QTest::newRow("subject only") << "100%" << "" << QByteArray("mailto:team@example.com?subject=100%25");
}

void tst_NativeUtils::sendEmail()
{
    QFETCH(QString, subject);
    QFETCH(QString, message);
    QFETCH(QByteArray, opened);

    // Null strings, used only by the first row, select the call with the recipient alone and so
    // test its default arguments.
    if (subject.isNull() && message.isNull())
        nativeUtils()->sendEmail(QStringLiteral("team@example.com"));
    else
        nativeUtils()->sendEmail(QStringLiteral("team@example.com"), subject, message);
    QCOMPARE(m_catcher.urls.size(), 1);
    QCOMPARE(m_catcher.urls.first().toEncoded(), opened);
}

void tst_NativeUtils::clearComponentCacheRereadsFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Value.qml"));
    // The QFile is local to the lambda, so the data is flushed and the file closed before the next
    // load.
    const auto writeValue = [&](int value) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("import QtQml 2.0\nQtObject { property int value: " + QByteArray::number(value) + " }\n");
    };
    // Builds a new component from the same URL each time, so an old value can only come from the
    // engine's cache. -1 stands for a failed load and cannot be mistaken for the written 1 or 2.
    // Object and component are destroyed on return, so neither is still in use when the cache is
    // cleared.
    const auto loadedValue = [&] {
        QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(path));
        std::unique_ptr<QObject> object(component.create());
        return object ? object->property("value").toInt() : -1;
    };

    writeValue(1);
    QCOMPARE(loadedValue(), 1);
    writeValue(2);
    QCOMPARE(loadedValue(), 1); // still the cached component
    nativeUtils()->clearComponentCache();
    QCOMPARE(loadedValue(), 2);
}

void tst_NativeUtils::statusBarStaysHidden()
{
    QQmlContext *root = m_engine->rootContext();
    QCOMPARE(root->contextProperty(QStringLiteral("platformStatusBarVisible")), QVariant(false));

    // Set to true by hand, so that the false expected at the end must have been written by the QML
    // calls below and is not just left over from init().
    root->setContextProperty(QStringLiteral("platformStatusBarVisible"), true);
    QQmlComponent component(m_engine.get());
    // height starts at -1, so a final 0 proves that onCompleted ran through to its last statement.
    component.setData("import QtQml 2.0\nimport Nimbo 2.0\nQtObject {\n"
                      "  property real height: -1\n"
                      "  Component.onCompleted: {\n"
                      "    nativeUtils.setStatusBarStyle(NativeUtils.StatusBarStyleBlack)\n"
                      "    height = nativeUtils.statusBarHeight()\n"
                      "  }\n}\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("height").toDouble(), 0.0);
    QCOMPARE(root->contextProperty(QStringLiteral("platformStatusBarVisible")), QVariant(false));
}

void tst_NativeUtils::displaySleepEnabled()
{
    NativeUtils *utils = nativeUtils();
    QCOMPARE(utils->displaySleepEnabled(), false);
    QSignalSpy changed(utils, &NativeUtils::displaySleepEnabledChanged);

    utils->setDisplaySleepEnabled(true);
    // Repeating the current value must not emit the signal again: two calls, one change.
    utils->setDisplaySleepEnabled(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toBool(), true);
    // Reads the flag by property name, the way QML gets at it, and not through the C++ getter.
    QCOMPARE(utils->property("displaySleepEnabled").toBool(), true);
}

void tst_NativeUtils::qmlTypeIsUncreatable()
{
    QQmlComponent enumUser(m_engine.get());
    enumUser.setData("import QtQml 2.0\nimport Nimbo 2.0\n"
                     "QtObject { property int style: NativeUtils.StatusBarStyleBlack }\n",
                     QUrl());
    std::unique_ptr<QObject> object(enumUser.create());
    QVERIFY2(object, qPrintable(enumUser.errorString()));
    // Pins the number behind the enum value, so reordering the enum would fail here.
    QCOMPARE(object->property("style").toInt(), 2);

    QQmlComponent creator(m_engine.get());
    creator.setData("import QtQml 2.0\nimport Nimbo 2.0\nNativeUtils {}\n", QUrl());
    // The error already shows after setData(), because the type is refused when the QML is
    // compiled. No create() call is needed.
    QVERIFY(creator.isError());
    // errorString() also holds the position of the error, so the message is searched for within it
    // and not compared as a whole.
    QVERIFY2(creator.errorString().contains(QStringLiteral(
                 "Creation of NativeUtils is not allowed, this is set by the system and only exists "
                 "once in the application.")),
             qPrintable(creator.errorString()));
}

// The dialogs need a QApplication, which this macro creates when the test is built with Qt
// Widgets.
QTEST_MAIN(tst_NativeUtils)
#include "tst_nativeutils.moc"
