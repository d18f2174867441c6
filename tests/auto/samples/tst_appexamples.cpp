/*
 * Drives the app examples as a user would, with clicks, typed text and keys, and reads the outcome
 * from the window's properties and models. The tests share one sample runner and one storage
 * folder that lasts as long as the test object, so stopping a sample and starting it again shows
 * what it kept. Modal dialogs block the click that opens them, so their answer is armed
 * beforehand. Addresses meant for the desktop are caught by a handler object, which lets a test
 * count what was handed over.
 */
#include "messagelog.h"
#include "samplewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QInputDialog>
#include <QJSValue>
#include <QMessageBox>
#include <QQmlComponent>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

// Receives what would go to the desktop's browser or mail program.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Kept in order of arrival; an unchanged size shows that a refused address was not handed
    // over.
    QList<QUrl> urls;

public slots:
    // Has to stay a slot with a single QUrl argument, since QDesktopServices finds it by the name
    // "handle" at run time.
    void handle(const QUrl &url) { urls.append(url); }
};

// The app examples whose own code carries behaviour: the models they fill,
// the data they keep, the round trips they make and what they hand to the
// desktop. Launching every example is the health check's part.
class tst_AppExamples : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void xmlModelReadsShippedBooks();
    void sqlModelFillsAndKeepsExpenses();
    void settingsAndStorageSurviveRestart();
    void tabsReopenOnLastTab();
    void drawerOpensChoosesAndCloses();
    void filesSaveListAndReadNotes();
    void dialogAnswersReachTheApp();
    void linksAndEmailGoToTheDesktop();
    void webSocketEchoRoundTrip();
    void localRequestFillsForecast();
    void localRequestReportsBadAnswers_data();
    void localRequestReportsBadAnswers();
    void lightAndDarkKeepsChoiceAndResets();

private:
    // Answers the next modal dialog of type T once it shows, from the event
    // loop that the dialog runs itself.
    template <typename T>
    void answerWhenShown(std::function<void(T *)> answer);
    QStringList lines(const char *modelName, const char *role);
    int count(const char *modelName);

    // Declared before m_sample, whose initialiser reads this folder's path. Members are destroyed
    // in reverse order, so the folder also outlives the sample that uses it.
    QTemporaryDir m_storage;
    SampleWindow m_sample{m_storage.path()};
};

void tst_AppExamples::init()
{
    // A failure here makes Qt Test skip the test function that would have followed.
    QVERIFY(m_storage.isValid());
}

void tst_AppExamples::cleanup()
{
    // Qt Test calls this after a failed test too, so a check that returned early doesn't leave its
    // sample running for the next test.
    m_sample.stop();
}

// Call this before the click that opens the dialog: the click may not return until the dialog is
// closed. The timer looks every 10 ms for an active modal widget of type T and goes on looking
// past widgets of other types. It answers one dialog, so each expected dialog needs a call of its
// own.
template <typename T>
void tst_AppExamples::answerWhenShown(std::function<void(T *)> answer)
{
    auto *timer = new QTimer(this);
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, [timer, answer] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Stopped before the answer runs, so that events handled while the dialog closes can't
            // answer a second time. The deletion is deferred because deleting the timer inside its
            // own signal would destroy this lambda, and the captured answer, while they are in
            // use.
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}

int tst_AppExamples::count(const char *modelName)
{
    QObject *model = m_sample.window()->findChild<QObject *>(QLatin1String(modelName));
    // A missing model gives -1, which keeps it apart from a model that is there but empty.
    return model ? model->property("count").toInt() : -1;
}

// One role of every row of the window's model called `modelName`.
QStringList tst_AppExamples::lines(const char *modelName, const char *role)
{
    QObject *model = m_sample.window()->findChild<QObject *>(QLatin1String(modelName));
    QStringList result;
    // A missing model yields an empty list. The model's get() is called by name and returns a
    // script object, from which the role is read as text, so numbers are compared as strings such
    // as "4".
    for (int row = 0; model && row < model->property("count").toInt(); ++row) {
        QJSValue entry;
        QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(QJSValue, entry), Q_ARG(int, row));
        result.append(entry.property(QLatin1String(role)).toString());
    }
    return result;
}

void tst_AppExamples::xmlModelReadsShippedBooks()
{
    QVERIFY(m_sample.start(QStringLiteral("appexamples/ListsAndModels/XmlSections/Main.qml")));
    // The list may still be filling when the start returns, so the count is awaited before rows
    // are read.
    QTRY_COMPARE(count("books"), 8);
    // The file's order is the sections' order; entities are decoded.
    QCOMPARE(lines("books", "genre"), QStringList({"Adventure", "Adventure", "Adventure", "Mystery", "Mystery",
                                                   "Science", "Science", "Science"}));
    // Row 5 is the first Science book, after three Adventure and two Mystery rows.
    QCOMPARE(lines("books", "title").at(5), QStringLiteral("Small Worlds & Big Numbers"));
    QCOMPARE(lines("books", "rating").first(), QStringLiteral("4"));
    QCOMPARE(lines("books", "year").first(), QStringLiteral("2019"));
}

void tst_AppExamples::sqlModelFillsAndKeepsExpenses()
{
    const QString sample = QStringLiteral("appexamples/ListsAndModels/SqlModel/Main.qml");
    QVERIFY(m_sample.start(sample));
    // A first start seeds the table; the list is what the table holds, by category.
    QCOMPARE(count("expenses"), 6);
    // The order matters here: equal categories have to stand next to each other.
    QCOMPARE(lines("expenses", "category"), QStringList({"Food", "Food", "Home", "Home", "Travel", "Travel"}));

    // Text that looks like SQL is stored as the text it is.
    const QString tricky = QStringLiteral("x'); DROP TABLE expenses;--");
    m_sample.typeInto("itemField", tricky);
    m_sample.typeInto("amountField", QStringLiteral("2.5"));
    // Return in the amount field submits the form, while the checks further down use the button,
    // so both ways are covered.
    QTest::keyClick(m_sample.window(), Qt::Key_Return);
    QTRY_COMPARE(count("expenses"), 7);
    QVERIFY(lines("expenses", "item").contains(tricky));
    // The six seeded expenses come to 78.00, and the 2.50 just entered makes 80.50.
    QCOMPARE(m_sample.item("total")->property("text").toString(), QStringLiteral("7 expenses, 80.50 in all"));

    // No name or no amount adds nothing.
    m_sample.typeInto("itemField", QString());
    m_sample.typeInto("amountField", QStringLiteral("4"));
    m_sample.click("addButton");
    m_sample.typeInto("itemField", QStringLiteral("Soap"));
    m_sample.typeInto("amountField", QString());
    m_sample.click("addButton");
    QCOMPARE(count("expenses"), 7);

    m_sample.stop();
    // The second start finds a filled table and must not seed it again, which would give 13 rows
    // instead of 7.
    QVERIFY(m_sample.start(sample));
    QCOMPARE(count("expenses"), 7);
    QVERIFY(lines("expenses", "item").contains(tricky));
}

void tst_AppExamples::settingsAndStorageSurviveRestart()
{
    const QString sample = QStringLiteral("appexamples/Storage/SettingsAndStorage/Main.qml");
    QVERIFY(m_sample.start(sample));
    // No other test here starts this sample, so the counter in the shared storage begins at 1. A
    // second test using the sample would upset this number.
    QCOMPARE(m_sample.window()->property("starts").toInt(), 1);
    m_sample.typeInto("nameField", QStringLiteral("Ana"));
    QTest::keyClick(m_sample.window(), Qt::Key_Return);
    m_sample.typeInto("bookmarkField", QStringLiteral("qt.io"));
    QTest::keyClick(m_sample.window(), Qt::Key_Return);
    m_sample.typeInto("bookmarkField", QStringLiteral("Box2D manual"));
    QTest::keyClick(m_sample.window(), Qt::Key_Return);

    m_sample.stop();
    QVERIFY(m_sample.start(sample));
    QCOMPARE(m_sample.window()->property("starts").toInt(), 2);
    QObject *settings = m_sample.window()->property("settings").value<QObject *>();
    // The settings object is reached through a window property, and its value is awaited as it may
    // be read after the window is up.
    QTRY_COMPARE(settings->property("username").toString(), QStringLiteral("Ana"));
    // Both bookmarks have to come back in the order they were entered.
    QCOMPARE(m_sample.window()->property("bookmarks").toStringList(), QStringList({"qt.io", "Box2D manual"}));
}

void tst_AppExamples::tabsReopenOnLastTab()
{
    const QString sample = QStringLiteral("appexamples/Navigation/Tabs/Main.qml");
    QVERIFY(m_sample.start(sample));
    QCOMPARE(m_sample.item("tabs")->property("currentIndex").toInt(), 0);
    // Index 2 differs from the initial 0, so finding it after the restart can't be the default
    // showing again.
    m_sample.item("tabs")->setProperty("currentIndex", 2);
    m_sample.stop();
    QVERIFY(m_sample.start(sample));
    QCOMPARE(m_sample.item("tabs")->property("currentIndex").toInt(), 2);
}

void tst_AppExamples::drawerOpensChoosesAndCloses()
{
    QVERIFY(m_sample.start(QStringLiteral("appexamples/Navigation/Drawer/Main.qml")));
    QQuickWindow *window = m_sample.window();
    QQuickItem *drawer = m_sample.item("drawer");
    // A closed drawer lies just outside the left edge, at minus its own width, and an open one at
    // 0. A drawer 300 wide would rest at -300.
    const qreal closed = -drawer->width();
    QCOMPARE(drawer->x(), closed);

    m_sample.click("menuButton");
    // The drawer may take time to slide, so its position is polled rather than read once.
    QTRY_COMPARE(drawer->x(), 0.0);
    m_sample.click("drawerEntry2");
    QTRY_COMPARE(drawer->x(), closed);
    QCOMPARE(window->property("currentPage").toInt(), 2);

    // A drag from the left edge: a short one springs back, a long one opens.
    const auto dragFromEdge = [&](int distance) {
        const int y = window->height() / 2;
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(4, y));
        // The pointer moves in steps of 10 pixels with a short delay, giving a gradual drag
        // instead of one jump. A distance of 40 visits x = 4, 14, 24, 34 and 44, and the release
        // comes at 44.
        for (int x = 4; x <= 4 + distance; x += 10)
            QTest::mouseMove(window, QPoint(x, y), 5);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(4 + distance, y));
    };
    dragFromEdge(40);
    QTRY_COMPARE(drawer->x(), closed);
    dragFromEdge(240);
    QTRY_COMPARE(drawer->x(), 0.0);
    // A click on the shade beside the panel closes it and keeps the page.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(window->width() - 20, window->height() / 2));
    QTRY_COMPARE(drawer->x(), closed);
    QCOMPARE(window->property("currentPage").toInt(), 2);
}

void tst_AppExamples::filesSaveListAndReadNotes()
{
    // The notes folder lies in this test's own documents folder; start clean.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir notes(documents + QStringLiteral("/NimboFilesExample"));
    // Runs before the sample starts, so notes from an earlier run can't appear in its list. It
    // also succeeds when the folder doesn't exist.
    QVERIFY(notes.removeRecursively());
    QVERIFY(m_sample.start(QStringLiteral("appexamples/Storage/Files/Main.qml")));
    QQuickWindow *window = m_sample.window();

    // Nothing has been typed yet, so this saves the form as it opens, under the name "shopping".
    m_sample.click("saveButton");
    QTRY_COMPARE(window->property("noteNames").toStringList(), QStringList({"shopping"}));
    QVERIFY(notes.exists(QStringLiteral("shopping.txt")));
    m_sample.typeInto("nameField", QStringLiteral("Ideas"));
    m_sample.typeInto("editor", QStringLiteral("a game about rain"));
    m_sample.click("saveButton");
    // "Ideas" was saved second but is listed first, so the list doesn't follow the order of
    // saving.
    QTRY_COMPARE(window->property("noteNames").toStringList(), QStringList({"Ideas", "shopping"}));

    // A name that would leave the folder is refused and writes nothing.
    for (const QString &name : {QStringLiteral("../escape"), QStringLiteral("sub/note"), QStringLiteral(".hidden")}) {
        m_sample.typeInto("nameField", name);
        m_sample.click("saveButton");
        QVERIFY2(m_sample.item("status")->property("text").toString().startsWith(QStringLiteral("A name is made of")),
                 qPrintable(name));
    }
    // From the notes folder "../escape" would land in the documents folder, so that is where a
    // stray file is looked for.
    QCOMPARE(QDir(documents).entryList({QStringLiteral("escape*")}), QStringList());
    // Hidden files are included, as a note written for ".hidden" would otherwise go unnoticed.
    QCOMPARE(notes.entryList(QDir::Files | QDir::Hidden), QStringList({"Ideas.txt", "shopping.txt"}));

    m_sample.click("note_shopping");
    // The editor last held other text, so this content has to come from the saved note.
    QTRY_COMPARE(m_sample.item("editor")->property("text").toString(), QStringLiteral("Milk\nApples\nA new notebook\n"));
    m_sample.click("note_Ideas");
    QTRY_COMPARE(m_sample.item("editor")->property("text").toString(), QStringLiteral("a game about rain"));

    m_sample.click("deleteButton");
    // One click removes both notes, and the folder goes with them.
    QTRY_COMPARE(window->property("noteNames").toStringList(), QStringList());
    QVERIFY(!notes.exists());
}

void tst_AppExamples::dialogAnswersReachTheApp()
{
    QVERIFY(m_sample.start(QStringLiteral("appexamples/NativeDialogs/MessageAndInput/Main.qml")));
    QString shownText;
    QString shownButtons;
    // The lambda only records what it saw, and the comparisons follow outside. A failing check in
    // here would return from the lambda alone, leaving the dialog open.
    answerWhenShown<QMessageBox>([&](QMessageBox *box) {
        shownText = box->text();
        // QMessageBox::button() returns null for a button the box doesn't have, which tells the
        // two cases apart.
        shownButtons = box->button(QMessageBox::Cancel) ? QStringLiteral("ok+cancel") : QStringLiteral("ok");
        box->button(QMessageBox::Cancel)->click();
    });
    m_sample.click("questionButton");
    QTRY_COMPARE(lines("answers", "line"), QStringList({"The draft is kept."}));
    QCOMPARE(shownText, QStringLiteral("Delete the draft?"));
    QCOMPARE(shownButtons, QStringLiteral("ok+cancel"));

    answerWhenShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
    m_sample.click("questionButton");
    // The newest answer stands in the first row, so first() reads the reply to the latest dialog.
    QTRY_COMPARE(lines("answers", "line").first(), QStringLiteral("The draft is deleted."));

    // A confirmed name greets; a cancelled or blank one keeps the old name.
    const auto answerName = [](const QString &text, bool confirm) {
        // Text and choice are captured by value, because answerName has returned long before the
        // timer calls this lambda.
        return [text, confirm](QInputDialog *dialog) {
            // The text is set even when the dialog is then rejected, so the "Ben" case shows that
            // a typed name is dropped on cancel.
            dialog->setTextValue(text);
            confirm ? dialog->accept() : dialog->reject();
        };
    };
    answerWhenShown<QInputDialog>(answerName(QStringLiteral("Ana"), true));
    m_sample.click("nameButton");
    QTRY_COMPARE(m_sample.item("greeting")->property("text").toString(), QStringLiteral("Hello Ana"));
    answerWhenShown<QInputDialog>(answerName(QStringLiteral("Ben"), false));
    m_sample.click("nameButton");
    QTRY_COMPARE(lines("answers", "line").first(), QStringLiteral("The name stays Ana."));
    answerWhenShown<QInputDialog>(answerName(QStringLiteral("   "), true));
    m_sample.click("nameButton");
    // Two answers about the draft and three about the name make five lines. Waiting for the fifth
    // ensures that the blank name has been dealt with before the greeting is checked.
    QTRY_COMPARE(lines("answers", "line").size(), 5);
    QCOMPARE(m_sample.item("greeting")->property("text").toString(), QStringLiteral("Hello Ana"));
}

void tst_AppExamples::linksAndEmailGoToTheDesktop()
{
    UrlCatcher catcher;
    // "file" is listed although the sample should refuse it, so that a file address let through
    // would be recorded here instead of opening on the desktop.
    const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"), QStringLiteral("file")};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "handle");
    // URL handlers are registered for the whole process. The guard removes them on every way out,
    // including a failed check, and since it is declared after the catcher it runs before the
    // catcher is destroyed.
    const auto unset = qScopeGuard([&] {
        for (const QString &scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    });
    QVERIFY(m_sample.start(QStringLiteral("appexamples/NativeDialogs/LinksAndEmail/Main.qml")));

    // A bare host name becomes an https address; other schemes stay here.
    m_sample.typeInto("urlField", QStringLiteral("www.qt.io/docs"));
    m_sample.click("openButton");
    QTRY_COMPARE(catcher.urls, QList<QUrl>({QUrl(QStringLiteral("https://www.qt.io/docs"))}));
    for (const QString &refused : {QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(1)"),
                                   QStringLiteral("https://")}) {
        m_sample.typeInto("urlField", refused);
        m_sample.click("openButton");
        QVERIFY2(m_sample.item("status")->property("text").toString().startsWith(QStringLiteral("Only web addresses")),
                 qPrintable(refused));
    }
    // The count is still the one from the accepted address, so none of the three refused texts
    // reached a handler.
    QCOMPARE(catcher.urls.size(), 1);

    // The form as it opens: subject and text percent-encoded, "&" included.
    m_sample.click("sendButton");
    QTRY_COMPARE(catcher.urls.size(), 2);
    const QUrl mail = catcher.urls.last();
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    QCOMPARE(mail.path(), QStringLiteral("team@example.com"));
    // Compared fully encoded, as decoding would hide the difference between the "&" inside the
    // subject, written %26, and the bare "&" that separates subject from body. Line breaks in the
    // text appear as %0A.
    QCOMPARE(mail.query(QUrl::FullyEncoded),
             QStringLiteral("subject=Lunch%20%26%20games%3F&body=Hi%20all%2C%0A%0Ashall%20we%20meet%20at%2012%3A30%20today%3F%0A"));
    // A recipient that would add recipients or fields is refused.
    m_sample.typeInto("toField", QStringLiteral("a@b.io?cc=eve@c.io"));
    // The "?" in this recipient would begin the address's query, turning the rest into a cc field.
    m_sample.click("sendButton");
    QVERIFY(m_sample.item("status")->property("text").toString().startsWith(QStringLiteral("Enter one e-mail address")));
    QCOMPARE(catcher.urls.size(), 2);
}

void tst_AppExamples::webSocketEchoRoundTrip()
{
    QVERIFY(m_sample.start(QStringLiteral("appexamples/Network/WebSocketEcho/Main.qml")));
    // The greeting goes out once connected and comes back turned around.
    QTRY_COMPARE(lines("messages", "text"), QStringList({"Hello, server", "revres ,olleH"}));
    m_sample.typeInto("messageField", QStringLiteral("Nimbo 2"));
    QTest::keyClick(m_sample.window(), Qt::Key_Return);
    // Two sent messages and their two replies make four rows. The count is awaited first, so the
    // comparisons below see the last reply.
    QTRY_COMPARE(lines("messages", "text").size(), 4);
    // Skips the greeting and its reply, which take the first two rows.
    QCOMPARE(lines("messages", "text").mid(2), QStringList({"Nimbo 2", "2 obmiN"}));
    QCOMPARE(lines("messages", "direction"), QStringList({"sent", "received", "sent", "received"}));
    // The server took a port of its own, on this machine only.
    QObject *server = m_sample.window()->findChild<QObject *>(QStringLiteral("server"));
    QVERIFY(server->property("port").toInt() > 0);
    QCOMPARE(server->property("url").toUrl().host(), QStringLiteral("127.0.0.1"));
}

void tst_AppExamples::localRequestFillsForecast()
{
    // Created before the sample starts, so that warnings raised while it loads are recorded too.
    MessageLog log;
    QVERIFY(m_sample.start(QStringLiteral("appexamples/Network/LocalRequest/Main.qml")));
    QTRY_COMPARE(count("days"), 7);
    QCOMPARE(m_sample.window()->property("place").toString(), QStringLiteral("Harbour Town"));
    QCOMPARE(lines("days", "day").first(), QStringLiteral("Monday"));
    QCOMPARE(lines("days", "high").last(), QStringLiteral("24"));
    QCOMPARE(m_sample.window()->property("loadError").toString(), QString());
    // The engine lets apps read their own files so, without Qt's warning.
    QCOMPARE(log.warnings(), QStringList());
}

void tst_AppExamples::localRequestReportsBadAnswers_data()
{
    QTest::addColumn<QByteArray>("content");
    // Holds only the beginning of the expected message, because some messages go on with details
    // after it.
    QTest::addColumn<QString>("error");

    QTest::newRow("not json") << QByteArray("<forecast/>") << "The answer is not JSON: ";
    // Valid JSON whose "days" is a number, so parsing succeeds and the check for a list has to
    // catch it.
    QTest::newRow("no days") << QByteArray(R"({"place": "Nowhere", "days": 3})") << "The answer holds no list of days.";
    // This parses as well, but the result is null and has no members to read, so it must be caught
    // before "days" is looked up.
    QTest::newRow("null") << QByteArray("null") << "The answer holds no list of days.";
    QTest::newRow("empty") << QByteArray() << "Nothing came back from ";
}

void tst_AppExamples::localRequestReportsBadAnswers()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    QTemporaryDir folder;
    QFile answer(folder.filePath(QStringLiteral("forecast.json")));
    QVERIFY(answer.open(QIODevice::WriteOnly));
    answer.write(content);
    // Closing flushes the content to disk before the sample reads the file.
    answer.close();

    QVERIFY(m_sample.start(QStringLiteral("appexamples/Network/LocalRequest/Main.qml")));
    // Waits for the shipped forecast first, so that the 0 at the end shows seven rows being
    // cleared rather than a list that was never filled.
    QTRY_COMPARE(count("days"), 7);
    QQuickWindow *window = m_sample.window();
    // The new source is put in place before the click, so the reload reads the bad answer.
    window->setProperty("source", QUrl::fromLocalFile(answer.fileName()));
    m_sample.click("reloadButton");
    QTRY_VERIFY(window->property("loadError").toString().startsWith(error));
    // What was shown before goes; nothing of the bad answer is shown.
    QCOMPARE(count("days"), 0);
}

void tst_AppExamples::lightAndDarkKeepsChoiceAndResets()
{
    const QString sample = QStringLiteral("appexamples/theme/LightAndDark/Main.qml");
    QVERIFY(m_sample.start(sample));
    QQuickItem *page = m_sample.item("page");
    // The colour is awaited here and after the switch, since it may not be settled at once.
    QTRY_COMPARE(page->property("color").value<QColor>(), QColor("#ffffff"));
    m_sample.click("darkSwitch");
    QTRY_COMPARE(page->property("color").value<QColor>(), QColor("#121212"));

    m_sample.stop();
    QVERIFY(m_sample.start(sample));
    // The property is read without touching the switch, so the value has to come from the first
    // run.
    QVERIFY(m_sample.window()->property("dark").toBool());
    // Closing the window hands the next app of the process the light defaults.
    m_sample.close();
    // The probe is made in the sample's own engine after the window has closed, so it reads the
    // theme that the next app would be given.
    QQmlComponent probe(m_sample.engine());
    probe.setData("import QtQuick 2.5\nimport NimboApps 1.0\nQtObject { property color background: Theme.backgroundColor }",
                  QUrl());
    // Held by a unique_ptr because create() leaves the ownership of the object with its caller.
    std::unique_ptr<QObject> theme(probe.create());
    QVERIFY2(theme, qPrintable(probe.errorString()));
    QCOMPARE(theme->property("background").value<QColor>(), QColor("#ffffff"));
}

// The dialogs in these tests are widgets and need a QApplication, which this macro creates when
// the build uses Qt Widgets.
QTEST_MAIN(tst_AppExamples)
#include "tst_appexamples.moc"
