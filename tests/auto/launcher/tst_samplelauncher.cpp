#include "box2dbody.h"
#include "box2dworld.h"
#include "launcherengine.h"
#include "launchersettings.h"
#include "localhttpsserver.h"
#include "messagelog.h"
#include "nbapplication.h"
#include "testcertificates.h"
#include "windowitems.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

// Everything a link hands to the desktop, in order.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Emptied by init() before each test function and each data row, so a test may count from
    // zero.
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this slot by its name, given as the string "open" in initTestCase(),
    // so the name and the single QUrl argument have to stay as they are.
    void open(const QUrl &url) { urls.append(url); }
};

// The real launcher window, driven as a user would drive it: navigation,
// menu, pages, a sample in its second window, Escape, links, the download
// invitation and the app events it posts to a local HTTPS server.
class tst_SampleLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void startShowsHomeAndInvitesOnce();
    void acceptedInvitationOpensDownloadPage();
    void linkOpenedAtStartStays();
    void navigationPositions_data();
    void navigationPositions();
    void navigationRefusedDuringTransition();
    void homeTileSelectsAndMarksEntry();
    void menuGroupsExpandAndCollapse();
    void demoPageButtons();
    void shareAndFeedback();
    void sourceCodeOpensFolderOutsideKit();
    void sampleOpensInSecondWindowAndClosesOnEscape();
    void physicsExampleLaunchesFromItsGroupPage();
    void sampleWindowKeepsMovedPosition();
    void launchingOpenSampleChangesNothing();
    void failedSampleLeavesLauncherAsItWas();
    void editedSampleReloadsAndShowsItsErrors();
    void errorWhileRunningShowsOnce();
    void escapeWithoutSampleQuits();
    void linkRouting_data();
    void linkRouting();
    void internalLinks();
    void appEventRecords();
    void appEventSecurityPairs();
    void debugBuildPostsNothing();
    void errorAnswerAbortsQuietly();
    void searchFilters_data();
    void searchFilters();
    void searchKeys();
    void searchResultShowsItsExample();
    void keyboardPathToSampleAndBack();
    void tabReachesEveryButton();
    void pageKeysScroll();
    void iconButtonsNameTheirAction();
    void complexityOnTileAndPage();
    void pagesReflow_data();
    void pagesReflow();

private:
    void startLauncher();
    void stopLauncher();
    QQuickItem *item(const QString &name) const;
    QObject *object(const char *name) const;
    QVariant call(QObject *target, const char *function, const QVariantList &arguments = {});
    void click(QQuickItem *target);
    bool waitForContent();
    void navigate(int position);
    QJsonObject lastEvent(const QString &name) const;
    QQuickWindow *sampleWindow() const;
    static bool writeFile(const QString &path, const QByteArray &text);
    static bool clickLink(QQuickItem *text);
    static bool activate(QWindow *window);
    QString demoSource(int index) const;
    QQuickItem *page() const;
    QStringList searchResults() const;
    void typeSearch(const QString &text);
    QString focusedName() const;

    // Holds the certificates and the sample files some tests write. It lives as long as the test
    // object, so those tests use folders of their own: broken, edited and failing.
    QTemporaryDir m_dir;
    TestCertificates m_certificates;
    // These four are declared in the order they are built. Members are destroyed in reverse, which
    // gives the same order as stopLauncher(): log, engine, application, server.
    std::unique_ptr<LocalHttpsServer> m_server;
    std::unique_ptr<NBApplication> m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<MessageLog> m_log;
    // Owned by the engine as its first root object. Null means that no launcher is running, which
    // init() relies on.
    QQuickWindow *m_window = nullptr;
    UrlRecorder m_urls;
    // The invitation box of this run: its text, and how to answer it.
    QString m_invitationTitle;
    QString m_invitationText;
    // Counts the boxes answered since startLauncher() set it to zero.
    int m_invitations = 0;
    // Read by the timer when the box is up, so it has to be set before the window is loaded.
    bool m_acceptInvitation = false;
    QTimer m_boxAnswerer;
    // The test function the running launcher was started for.
    QByteArray m_launcherFunction;
};

// Runs once, before the first init(). The certificates, the link handlers and the timer serve
// every launcher started later.
void tst_SampleLauncher::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(m_certificates.generate(m_dir.path()), qPrintable(m_certificates.errorString()));
    m_certificates.trustInThisProcess();
    // Links of these four schemes reach m_urls instead of the desktop. A scheme that is not listed
    // here would still be passed on to the real desktop.
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_urls, "open");

    // The invitation is a real modal box with its own event loop: answer it
    // from a timer, as a user would.
    m_boxAnswerer.setInterval(20);
    // The ticks also arrive while the box runs its own event loop. Most find no modal message box
    // and return; the click at the end closes the box, so a later tick does not count it again.
    connect(&m_boxAnswerer, &QTimer::timeout, this, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        ++m_invitations;
        m_invitationTitle = box->text();
        m_invitationText = box->informativeText();
        QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
        box->button(m_acceptInvitation ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    });
    m_boxAnswerer.start();
}

// Every test function gets a launcher of its own; the rows of one function
// share it, starting from the home page with no sample open.
void tst_SampleLauncher::init()
{
    m_urls.urls.clear();
    const QByteArray function = QTest::currentTestFunction();
    // The same function name as last time means a further data row. The launcher is then kept, and
    // with it the requests and log lines of the earlier rows.
    if (m_window && function == m_launcherFunction) {
        // An empty source closes the open sample. All five arguments are given because call()
        // sends either up to two or exactly five.
        call(m_window, "switchSource", {QString(), QString(), QString(), QString(), QString()});
        QTRY_VERIFY(!sampleWindow());
        // Asked first because navigating to the page already shown would be pointless; the
        // launcher starts no change for it.
        if (m_window->property("currentIndex").toInt() != -1)
            navigate(-1);
        return;
    }
    // On the first call there is nothing to stop and the resets do nothing. The function name is
    // stored before the start because startLauncher() picks its special cases by it.
    stopLauncher();
    m_launcherFunction = function;
    startLauncher();
}

// Runs as part of init(), so a failed check here fails init() and Qt Test does not run the test
// function.
void tst_SampleLauncher::startLauncher()
{
    m_invitations = 0;
    // The choice hangs on the test function's name as text, as does the early link further down.
    // Renaming either function means changing its string here too.
    m_acceptInvitation = m_launcherFunction == "acceptedInvitationOpensDownloadPage";

    m_server = std::make_unique<LocalHttpsServer>(m_certificates.serverCertificate(), m_certificates.serverKey());
    QVERIFY(m_server->start());
    // The launcher finds the server through this variable, so the server must be listening, with
    // its port known, and the variable set before the application and the engine are created.
    qputenv("NIMBO_APPEVENT_URL", m_server->url(QStringLiteral("/appevents.php")).toString().toUtf8());

    m_application = std::make_unique<NBApplication>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // A quit would end every later nested event loop of this process, the
    // invitation box's among them; the tests watch the engine's signal instead.
    disconnect(m_engine.get(), &QQmlEngine::quit, QCoreApplication::instance(), nullptr);
    prepareLauncherEngine(m_engine.get());
    m_application->initialize(m_engine.get());
    // After the engine's own handler, which drops debug output in a publish build.
    m_log = std::make_unique<MessageLog>();
    m_application->setMainQmlFileName(QStringLiteral("qrc:/qml/SampleLauncherMain.qml"));
    m_engine->load(QUrl(m_application->mainQmlFileName(), QUrl::TolerantMode));
    // load() returns nothing. A QML file that fails to load shows only in the list of root objects
    // staying empty.
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    // Before the window's first frame, while the home page is not yet built.
    if (m_launcherFunction == "linkOpenedAtStartStays")
        call(m_window, "openLink", {QStringLiteral("game://joints")});
    // Exposure alone does not mean the start is over: the home page and the invitation follow, and
    // the checks after this wait for them.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The start ends with the home page in place and the invitation answered.
    QTRY_COMPARE(m_invitations, 1);
    // The invitation can be answered while the home page is still moving in, and a test that
    // navigated then would be refused.
    QVERIFY(waitForContent());
}

// init() stops a launcher only when the next function begins, so the last one is still running
// here.
void tst_SampleLauncher::cleanupTestCase()
{
    stopLauncher();
}

// Takes things down in the reverse order of startLauncher(). The log goes first, as it was set up
// last, and the server last, so that it is there for as long as the launcher may still post. It
// may be called with nothing running.
void tst_SampleLauncher::stopLauncher()
{
    m_log.reset();
    m_engine.reset();
    m_application.reset();
    m_server.reset();
    // The window went with the engine, so the pointer must not outlive it; init() would take it
    // for a running launcher.
    m_window = nullptr;
    qunsetenv("NIMBO_APPEVENT_URL");
}

// Searches from the window's content item and gives null when there is no such item.
// searchResults() and the retried lookups in the tests depend on that null.
QQuickItem *tst_SampleLauncher::item(const QString &name) const
{
    return findItem(m_window->contentItem(), name);
}

// Finds objects by QObject parentage, at any depth, which also reaches those that are not visual
// items, such as sampleLoader or analytics.
QObject *tst_SampleLauncher::object(const char *name) const
{
    return m_window->findChild<QObject *>(QString::fromLatin1(name));
}

// Functions written in QML take and return QVariant, so every argument and the result travel as
// one. Whether the call succeeded is not reported: a misspelt function name leaves the returned
// QVariant invalid.
QVariant tst_SampleLauncher::call(QObject *target, const char *function, const QVariantList &arguments)
{
    QVariant result;
    // Five is the number of arguments switchSource takes and the most this helper can pass.
    // Callers give one, two or five; the default case always sends all five slots.
    QVariant a[5];
    for (int i = 0; i < arguments.size(); ++i)
        a[i] = arguments.at(i);
    switch (arguments.size()) {
    case 0:
        QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result));
        break;
    case 1:
        QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a[0]));
        break;
    case 2:
        QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a[0]),
                                  Q_ARG(QVariant, a[1]));
        break;
    default:
        QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a[0]),
                                  Q_ARG(QVariant, a[1]), Q_ARG(QVariant, a[2]), Q_ARG(QVariant, a[3]),
                                  Q_ARG(QVariant, a[4]));
        break;
    }
    return result;
}

// Sends a real click to the middle of the item, in whichever window the item belongs to, so it
// serves the launcher, a sample and the error window. A null target fails the test but returns
// only from this helper.
void tst_SampleLauncher::click(QQuickItem *target)
{
    QVERIFY(target);
    // Scroll the page, if any, until the target is in the window.
    for (QQuickItem *ancestor = target->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->inherits("QQuickFlickable"))
            continue;
        // Measured inside the flickable's content, so the value does not depend on how far the
        // page is scrolled at the moment.
        const qreal top = target->mapToItem(ancestor->property("contentItem").value<QQuickItem *>(), QPointF()).y();
        // Scrolls only for a target that reaches below the view. In a view 600 high at contentY 0,
        // an item at 700 with height 40 ends at 740, so contentY becomes 700 and the item lands at
        // the top.
        if (top + target->height() > ancestor->property("contentY").toReal() + ancestor->height())
            ancestor->setProperty("contentY", top);
        // Only the nearest flickable is scrolled.
        break;
    }
    QTest::mouseClick(target->window(), Qt::LeftButton, Qt::NoModifier, centreInWindow(target));
}

// Returns at once when no page change is running, and gives false if one has not ended after five
// seconds.
bool tst_SampleLauncher::waitForContent()
{
    QObject *contentView = object("contentView");
    return QTest::qWaitFor([contentView] { return !contentView->property("running").toBool(); }, 5000);
}

// changeCurrentIndex only starts the animated change. Position -1 is home; the demos of demoModel
// count from 0, the example groups follow, and the app demos come after those.
void tst_SampleLauncher::navigate(int position)
{
    call(m_window, "changeCurrentIndex", {position});
    QVERIFY(waitForContent());
}

// The last record posted for an event name, waiting for it to arrive.
QJsonObject tst_SampleLauncher::lastEvent(const QString &name) const
{
    QJsonObject found;
    const bool arrived = QTest::qWaitFor([&] {
        // Fetched afresh on each try, since requests keep arriving while qWaitFor runs the event
        // loop.
        const QList<LocalHttpsServer::Request> requests = m_server->requests();
        // From newest to oldest, as the same event is often posted several times. A body that is
        // no JSON object parses to an empty one, whose event name matches nothing asked for.
        for (int i = requests.size() - 1; i >= 0; --i) {
            const QJsonObject record = QJsonDocument::fromJson(requests.at(i).body).object();
            if (record.value(QStringLiteral("event")).toString() == name) {
                found = record;
                return true;
            }
        }
        return false;
    }, 5000);
    // A missing event is only a warning here. The caller gets an empty object, and its own
    // comparison or isEmpty() check fails the test.
    if (!arrived)
        qWarning("no \"%s\" event arrived", qPrintable(name));
    return found;
}

// The loader's item is null while no sample is loaded, so the result also answers whether one is
// open.
QQuickWindow *tst_SampleLauncher::sampleWindow() const
{
    return qobject_cast<QQuickWindow *>(object("sampleLoader")->property("item").value<QObject *>());
}

// Truncates an existing file, which is how the tests save a new version of a running sample. It
// creates no folders; callers make them with mkpath first.
bool tst_SampleLauncher::writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Clicks the first link of a rich text item where it is drawn: inside its
// first line, a few pixels in from where it begins.
bool tst_SampleLauncher::clickLink(QQuickItem *text)
{
    // Eight pixels down lies inside the first line. The row is probed at x = 4, 6, 8 and so on,
    // and the first point where linkAt reports a link is clicked. False means that the line has no
    // link.
    const qreal y = 8;
    for (qreal x = 0; x < text->width(); x += 2) {
        QString link;
        QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x + 4), Q_ARG(qreal, y));
        if (link.isEmpty())
            continue;
        QTest::mouseClick(text->window(), Qt::LeftButton, Qt::NoModifier, text->mapToScene(QPointF(x + 4, y)).toPoint());
        return true;
    }
    return false;
}

// Keys go to the active window; the test display has no window manager to
// activate one, so ask for it. A sample's window counts as active while the
// launcher's is (it is its transient child), so wait for the focus itself.
bool tst_SampleLauncher::activate(QWindow *window)
{
    // Activation is only a request and takes effect later through the event loop, which is why the
    // focus has to be awaited before any key is sent.
    window->requestActivate();
    return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window; }, 5000);
}

QString tst_SampleLauncher::demoSource(int index) const
{
    // demoModel is a JavaScript array, turned into a list of maps. An index past its end gives an
    // empty map and so an empty source, which switchSource would take as a request to close.
    const QVariantMap demo = m_window->property("demoModel").value<QJSValue>().toVariant().toList().value(index).toMap();
    // The two parts are joined as they stand, so the slash between them has to come from the
    // model.
    return demo.value(QStringLiteral("mainDirectory")).toString() + demo.value(QStringLiteral("mainQmlFile")).toString();
}

// contentView has two layers that trade places at each page change. The active one is already the
// new page while it moves in, so the page has to be asked for again after navigating.
QQuickItem *tst_SampleLauncher::page() const
{
    return object("contentView")->property("activeLayer").value<QObject *>()->property("page").value<QQuickItem *>();
}

// The titles of the menu's search results, top to bottom.
QStringList tst_SampleLauncher::searchResults() const
{
    QStringList titles;
    // Rows are numbered without gaps from 0, and the first number that has no row ends the list.
    for (int i = 0;; ++i) {
        QQuickItem *row = item(QStringLiteral("searchResult%1").arg(i));
        if (!row)
            return titles;
        // A row that exists but is hidden is passed over without ending the list.
        if (row->isVisible())
            titles.append(row->property("text").toString());
    }
}

// Ctrl+F, then the text typed key by key, as a user would.
void tst_SampleLauncher::typeSearch(const QString &text)
{
    // Checking the focus before typing matters: if Ctrl+F had not reached the field, the letters
    // would go to the menu and the failure would show far from its cause.
    QVERIFY(activate(m_window));
    QTest::keyClick(m_window, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(focusedName(), QStringLiteral("searchInput"));
    // keyClick takes a plain char here, so the search texts have to stay within Latin-1.
    for (const QChar c : text)
        QTest::keyClick(m_window, c.toLatin1());
}

// Gives an empty string both when nothing has the focus and when the focused item has no object
// name.
QString tst_SampleLauncher::focusedName() const
{
    return m_window->activeFocusItem() ? m_window->activeFocusItem()->objectName() : QString();
}

void tst_SampleLauncher::startShowsHomeAndInvitesOnce()
{
    QCOMPARE(m_window->title(), QStringLiteral("Nimbo Sample Launcher"));
    QCOMPARE(m_window->visibility(), QWindow::Maximized);
    QCOMPARE(m_window->property("currentIndex").toInt(), -1);
    const QVariantMap shown = object("contentView")->property("activeModel").value<QJSValue>().toVariant().toMap();
    QCOMPARE(shown.value(QStringLiteral("type")).toString(), QStringLiteral("home"));
    QTRY_COMPARE(item(QStringLiteral("homeButton"))->mapToScene(QPointF()).x(), 0.0);
    // The parked layer waits off the right edge, out of sight.
    auto *parked = object("contentView")->property("inactiveLayer").value<QQuickItem *>();
    QCOMPARE(parked->x(), parked->width());
    // The background picture is left out of the first frame, not out of the window.
    QQuickItem *background = item(QStringLiteral("contentBackground"));
    QTRY_VERIFY(background->isVisible());
    QTRY_COMPARE(background->property("status").toInt(), 1); // Image.Ready

    QCOMPARE(m_invitationTitle, QStringLiteral("Do you want the full Nimbo Dev Experience?"));
    QCOMPARE(m_invitationText, QStringLiteral(
        "For the best development experience, you can download the free Nimbo SDK.\n\n"
        "You then receive the latest demos & examples and can deploy the demos to iOS, Android and Windows Phone.\n\n"
        "Do you want to download the Nimbo SDK now?"));
    // Declined: nothing opens, and later page changes do not invite again.
    navigate(0);
    navigate(-1);
    QCOMPARE(m_invitations, 1);
    QVERIFY(m_urls.urls.isEmpty());
}

void tst_SampleLauncher::acceptedInvitationOpensDownloadPage()
{
    // startLauncher() saw this function's name and had the box answered with OK. Opening the page
    // may lag behind the answer, hence the wait.
    QTRY_COMPARE(m_urls.urls.size(), 1);
    const QString download = LauncherSettings().downloadPageUrl();
    // The address carries its own campaign, so openLink adds none.
    QCOMPARE(m_urls.urls.first(), QUrl(download + QStringLiteral(
        "?utm_medium=app&utm_source=nimbo-samples-app&utm_campaign=home_screen_popup")));
    // The event has to carry the address that was opened, campaign included.
    QCOMPARE(lastEvent(QStringLiteral("Clicked SampleLauncher Link")).value(QStringLiteral("properties"))
                 .toObject().value(QStringLiteral("link")).toString(),
             m_urls.urls.first().toString());
}

// The home page comes after the first frame; a page opened before must not
// be replaced by it, and the menu opens the page's group when it appears.
void tst_SampleLauncher::linkOpenedAtStartStays()
{
    QObject *contentView = object("contentView");
    const QVariantMap shown = contentView->property("activeModel").value<QJSValue>().toVariant().toMap();
    QCOMPARE(shown.value(QStringLiteral("title")).toString(), QStringLiteral("Physics Joints"));
    // Read from the launcher, not written down here, so the test does not depend on how many
    // entries stand before this group.
    const int position = m_window->property("currentIndex").toInt();
    QQuickItem *entry = nullptr;
    // The lookup is repeated on each try, because the entry may not exist until its group has
    // opened, and it then slides to x = 0.
    QTRY_VERIFY((entry = item(QStringLiteral("menuEntry%1").arg(position))) && entry->x() == 0.0);
    // One page is in view; the other layer waits off the right edge, empty.
    auto *parked = contentView->property("inactiveLayer").value<QQuickItem *>();
    QCOMPARE(parked->x(), parked->width());
    QVERIFY(!parked->property("page").value<QQuickItem *>());
}

// Positions -2 and -3 never reach the launcher. They stand for entries whose place depends on the
// length of the models and are replaced in the test.
void tst_SampleLauncher::navigationPositions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("title");
    QTest::newRow("first game demo") << 0 << "Rain Catcher";
    QTest::newRow("second game demo") << 1 << "Brick Breaker";
    QTest::newRow("first app demo") << -2 << "Task List"; // placed after the examples, below
    QTest::newRow("last example group") << -3 << "Sound, Paths and Camera"; // likewise
    QTest::newRow("other negative") << -5 << "Rain Catcher";
}

// A worked case: with 2 demos and 10 example groups, -2 becomes 2 + 10 = 12, the entry right after
// the groups, and -3 becomes 11, the last group.
void tst_SampleLauncher::navigationPositions()
{
    QFETCH(int, position);
    QFETCH(QString, title);
    if (position == -2 || position == -3)
        position = m_window->property("demoModel").value<QJSValue>().property("length").toInt()
                   + m_window->property("exampleModel").value<QJSValue>().property("length").toInt()
                   + (position == -3 ? -1 : 0);

    navigate(position);
    QCOMPARE(m_window->property("currentIndex").toInt(), position);
    // The menu keeps an index of its own, which has to follow the window's.
    QCOMPARE(object("menuView")->property("currentIndex").toInt(), position);
    const QVariantMap shown = object("contentView")->property("activeModel").value<QJSValue>().toVariant().toMap();
    QCOMPARE(shown.value(QStringLiteral("title")).toString(), title);
    QCOMPARE(lastEvent(QStringLiteral("Opened SampleLauncher Screen")).value(QStringLiteral("properties"))
                 .toObject().value(QStringLiteral("title")).toString(), title);

    // Back home through the Home button.
    click(item(QStringLiteral("homeButton")));
    // The next row's navigation would be refused if it began during this change.
    QVERIFY(waitForContent());
    QCOMPARE(m_window->property("currentIndex").toInt(), -1);
}

void tst_SampleLauncher::navigationRefusedDuringTransition()
{
    QObject *contentView = object("contentView");
    QElapsedTimer transition;
    transition.start();
    // navigate() would wait for the change to end, and this test needs it running. It has to be
    // running as soon as the call returns.
    call(m_window, "changeCurrentIndex", {0});
    QVERIFY(contentView->property("running").toBool());
    // Every way in is refused until the page change is over.
    call(m_window, "changeCurrentIndex", {1});
    click(item(QStringLiteral("homeButton")));
    call(m_window, "openLink", {QStringLiteral("game://brickbreaker")});
    QCOMPARE(m_window->property("currentIndex").toInt(), 0);
    QVERIFY(waitForContent());
    // The clock started just before the change, so this is a lower bound on its length. It shows
    // that the three refused attempts really fell inside a running change and not after it.
    QVERIFY(transition.elapsed() >= 700);
    QCOMPARE(m_window->property("currentIndex").toInt(), 0);

    // Showing the entry already shown starts nothing.
    const QVariant shown = contentView->property("activeModel");
    // A change that does start is running as soon as the call returns, as seen above, so the check
    // below needs no waiting.
    call(contentView, "showContent", {shown, false});
    QVERIFY(!contentView->property("running").toBool());
}

void tst_SampleLauncher::homeTileSelectsAndMarksEntry()
{
    // Tiles are numbered by position, so homeTile1 and menuEntry1 lead to the same page.
    QQuickItem *tile = item(QStringLiteral("homeTile1"));
    QVERIFY(tile);
    QQuickItem *group = item(QStringLiteral("menuGroup2")); // Game Demos
    // Seen closed first, so that finding it open later can only be the work of the click.
    QCOMPARE(group->property("collapsed").toBool(), true);
    click(tile);
    QVERIFY(waitForContent());
    QCOMPARE(m_window->property("currentIndex").toInt(), 1);
    QCOMPARE(group->property("collapsed").toBool(), false);
    QQuickItem *entry = item(QStringLiteral("menuEntry1"));
    QTRY_COMPARE(entry->x(), 0.0);
    // This colour marks the selected entry.
    QCOMPARE(entry->property("color").value<QColor>(), QColor(QStringLiteral("#8fd50f")));
}

void tst_SampleLauncher::menuGroupsExpandAndCollapse()
{
    // Groups are numbered from the top of the menu: 0 holds the app demos and 2 the game demos.
    QQuickItem *gameDemos = item(QStringLiteral("menuGroup2"));
    QQuickItem *appDemos = item(QStringLiteral("menuGroup0"));
    auto collapsed = [](QQuickItem *group) { return group->property("collapsed").toBool(); };

    click(item(QStringLiteral("menuGroupHeader0")));
    QVERIFY(!collapsed(appDemos));
    click(item(QStringLiteral("menuGroupHeader2")));
    QVERIFY(!collapsed(gameDemos));
    // A click sent while the entry is still sliding in might miss it.
    QTRY_COMPARE(item(QStringLiteral("menuEntry0"))->x(), 0.0);
    click(item(QStringLiteral("menuEntry0")));
    QVERIFY(waitForContent());
    QCOMPARE(m_window->property("currentIndex").toInt(), 0);

    // The group of the selection stays open; another open group closes.
    click(item(QStringLiteral("menuGroupHeader2")));
    // The click on the header is ignored for this group because it holds the page being shown.
    QVERIFY(!collapsed(gameDemos));
    click(item(QStringLiteral("menuGroupHeader0")));
    QVERIFY(collapsed(appDemos));
    // Opened again so that the logo has two open groups to close, one with the selection and one
    // without.
    click(item(QStringLiteral("menuGroupHeader0")));
    QVERIFY(!collapsed(appDemos));

    // The logo closes every group and goes home.
    click(item(QStringLiteral("menuLogo")));
    QVERIFY(waitForContent());
    QCOMPARE(m_window->property("currentIndex").toInt(), -1);
    QVERIFY(collapsed(appDemos));
    QVERIFY(collapsed(gameDemos));
}

void tst_SampleLauncher::demoPageButtons()
{
    QObject *contentView = object("contentView");
    // Called directly, without navigate(), because the first checks are about the page while it is
    // still moving in.
    call(m_window, "changeCurrentIndex", {0});
    QObject *layer = contentView->property("activeLayer").value<QObject *>();
    auto *page = layer->property("page").value<QQuickItem *>();
    QVERIFY(page);
    QQuickItem *launch = findItem(page, QStringLiteral("launchButton"));
    QVERIFY(launch);
    QQuickItem *row = launch->parentItem();
    // Still waiting above their place while the page moves in.
    QVERIFY(contentView->property("running").toBool());
    // A y of minus its own height puts the button just above the row it belongs to.
    QCOMPARE(launch->y(), -launch->height());
    QVERIFY(waitForContent());
    QTRY_COMPARE(launch->y(), 0.0);

    // Rain Catcher has no tutorial and no store page.
    QStringList present;
    // childItems() follows creation and stacking order, so the buttons are sorted by x to compare
    // them as they are read, from left to right.
    QList<QQuickItem *> buttons = row->childItems();
    std::sort(buttons.begin(), buttons.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
    for (QQuickItem *button : qAsConst(buttons)) {
        // Buttons that do not apply to a demo may still be in the row, only hidden.
        if (button->isVisible())
            present.append(button->property("text").toString());
    }
    QCOMPARE(present, QStringList({"Launch", "Documentation", "Source Code"}));

    // Launch opens the demo; its title comes from the page's entry.
    click(launch);
    QTRY_VERIFY(sampleWindow());
    QCOMPARE(sampleWindow()->title(), QStringLiteral("Rain Catcher"));
    // The event's title has to agree with the window's.
    QCOMPARE(lastEvent(QStringLiteral("Started SampleLauncher Sample")).value(QStringLiteral("properties"))
                 .toObject().value(QStringLiteral("title")).toString(), QStringLiteral("Rain Catcher"));
}

void tst_SampleLauncher::shareAndFeedback()
{
    // Neither button changes the page, so the second click need not wait for the first. The order
    // of the recorded links follows the order of the clicks.
    click(item(QStringLiteral("shareButton")));
    click(item(QStringLiteral("feedbackButton")));
    QCOMPARE(m_urls.urls.size(), 2);
    const QUrlQuery share(m_urls.urls.at(0));
    QCOMPARE(m_urls.urls.at(0).scheme(), QStringLiteral("mailto"));
    // The path of a mailto address is its recipient. Sharing leaves it empty for the user to fill
    // in, whereas feedback goes to the support address.
    QCOMPARE(m_urls.urls.at(0).path(), QString());
    // FullyDecoded undoes the percent encoding, including that of the "&" in the subject, which
    // would otherwise have ended the value.
    QCOMPARE(share.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Check out this app to speed up game & app dev"));
    QVERIFY(share.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).endsWith(
        QStringLiteral("Check it out here:\n") + LauncherSettings().samplesPageUrl() + QStringLiteral("\n\n")));
    const QUrlQuery feedback(m_urls.urls.at(1));
    QCOMPARE(m_urls.urls.at(1).path(), LauncherSettings().supportEmail());
    QCOMPARE(feedback.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Nimbo Sample Launcher Feedback"));
    QVERIFY(!lastEvent(QStringLiteral("Clicked SampleLauncher Share Button")).isEmpty());
    QVERIFY(!lastEvent(QStringLiteral("Clicked SampleLauncher Feedback Button")).isEmpty());
}

void tst_SampleLauncher::sourceCodeOpensFolderOutsideKit()
{
    navigate(0);
    QQuickItem *source = nullptr;
    // The source button drops into its row after the page has arrived. At y = 0 it has reached its
    // place and can be clicked.
    QTRY_VERIFY((source = item(QStringLiteral("sourceButton"))) && source->isVisible() && source->y() == 0);
    click(source);
    QCOMPARE(m_urls.urls.size(), 1);
    // Rain Catcher has a project file, but outside the kit only the folder helps.
    QCOMPARE(m_urls.urls.first(), QUrl(demoSource(0).section(QLatin1Char('/'), 0, -3) + QLatin1Char('/')));
    // The expected folder is found by dropping the last two parts of the demo's address: one that
    // ends in Game/qml/Main.qml leaves Game/. It has to exist on disk too, and not merely match as
    // text.
    QVERIFY(QFileInfo(m_urls.urls.first().toLocalFile()).isDir());
    QVERIFY(!lastEvent(QStringLiteral("Opened SampleLauncher Directory")).isEmpty());
}

void tst_SampleLauncher::sampleOpensInSecondWindowAndClosesOnEscape()
{
    // startLauncher() cut the connection from this signal to the application, so a quit can be
    // counted without ending the test process.
    QSignalSpy quit(m_engine.get(), &QQmlEngine::quit);
    navigate(0);
    // Only the source is passed. The title, group, type and complexity checked below have to be
    // found by the launcher itself.
    call(m_window, "switchSource", {demoSource(0), QString(), QString(), QString(), QString()});
    QTRY_VERIFY(sampleWindow());
    QQuickWindow *sample = sampleWindow();
    QVERIFY(QTest::qWaitForWindowExposed(sample));
    QCOMPARE(sample->title(), QStringLiteral("Rain Catcher"));
    QCOMPARE(sample->position(), m_window->position() + QPoint(350, 200));
    // With this on, Escape in the sample would end the whole application instead of only closing
    // the sample.
    QCOMPARE(sample->property("shutdownAppWithEscapeKeyEnabled").toBool(), false);

    const QJsonObject started = lastEvent(QStringLiteral("Started SampleLauncher Sample"));
    const QJsonObject properties = started.value(QStringLiteral("properties")).toObject();
    QCOMPARE(properties.value(QStringLiteral("title")).toString(), QStringLiteral("Rain Catcher"));
    QCOMPARE(properties.value(QStringLiteral("groupName")).toString(), QStringLiteral("Rain Catcher"));
    QCOMPARE(properties.value(QStringLiteral("type")).toString(), QStringLiteral("demo"));
    QCOMPARE(properties.value(QStringLiteral("complexity")).toString(), QStringLiteral("Simple"));

    // Escape in the sample's own window closes the sample, not the launcher,
    // also while the debug overlay is open over it.
    QVERIFY(activate(sample));
    // F1 opens the debug overlay. One press of Escape must then get past it and close the sample.
    QTest::keyClick(sample, Qt::Key_F1);
    QTRY_VERIFY(findItem(sample->contentItem(), QStringLiteral("debugOverlayPanel"))->isVisible());
    QTest::keyClick(sample, Qt::Key_Escape);
    QTRY_VERIFY(!sampleWindow());
    // The loader is emptied as well, so no closed sample stays loaded behind the scenes.
    QCOMPARE(object("sampleLoader")->property("source").toUrl(), QUrl());
    QCOMPARE(quit.count(), 0);
    QVERIFY(activate(m_window));
    QTest::keyClick(m_window, Qt::Key_Escape);
    // With the sample gone, the same key now quits, and the count shows that it had not done so
    // before.
    QTRY_COMPARE(quit.count(), 1);
}

// A physics example from its group's page, reached by its game:// link: it
// opens in its own window where the launcher keeps samples, its scene
// scales with that window, D and the mouse work in it, and Escape closes it.
void tst_SampleLauncher::physicsExampleLaunchesFromItsGroupPage()
{
    call(m_window, "openLink", {QStringLiteral("game://joints")});
    QVERIFY(waitForContent());
    const QVariantMap shown = object("contentView")->property("activeModel").value<QJSValue>().toVariant().toMap();
    QCOMPARE(shown.value(QStringLiteral("title")).toString(), QStringLiteral("Physics Joints"));

    auto *page = object("contentView")->property("activeLayer").value<QObject *>()->property("page").value<QQuickItem *>();
    // The page has one launch button per example, with the same object name throughout. The title
    // on the button's parent tells them apart.
    QQuickItem *launch = findItem(page, [](QQuickItem *candidate) {
        return candidate->objectName() == QLatin1String("launchButton")
            && candidate->parentItem()->property("title").toString() == QLatin1String("Mouse Joint");
    });
    QVERIFY(launch);
    QTRY_VERIFY(launch->parentItem()->parentItem()->opacity() >= 1.0); // the example's fade-in
    // The fade-in is over by now, so the click lands on an example that is fully shown.
    click(launch);
    QTRY_VERIFY(sampleWindow());
    QQuickWindow *sample = sampleWindow();
    QVERIFY(QTest::qWaitForWindowExposed(sample));
    QCOMPARE(sample->title(), QStringLiteral("Mouse Joint"));
    QCOMPARE(sample->position(), m_window->position() + QPoint(350, 200));
    QCOMPARE(sample->property("shutdownAppWithEscapeKeyEnabled").toBool(), false);
    const QJsonObject properties = lastEvent(QStringLiteral("Started SampleLauncher Sample"))
                                       .value(QStringLiteral("properties")).toObject();
    QCOMPARE(properties.value(QStringLiteral("title")).toString(), QStringLiteral("Mouse Joint"));
    QCOMPARE(properties.value(QStringLiteral("groupName")).toString(), QStringLiteral("Physics Joints"));
    QCOMPARE(properties.value(QStringLiteral("type")).toString(), QStringLiteral("example"));

    // The 800 x 600 scene letterboxes into the window's content.
    sample->resize(1200, 700);
    // A resize takes effect later, and the scale compared below follows from the new size.
    QTRY_COMPARE(sample->contentItem()->size(), QSizeF(1200, 700));
    QQuickItem *scene = sample->findChild<QQuickItem *>(QStringLiteral("scene"));
    QVERIFY(scene);
    auto *content = sample->property("gameWindow").value<QQuickItem *>();
    // The smaller ratio wins, so the whole scene fits. For a content area of 1200 x 700 these are
    // 1200 / 800 = 1.5 and 700 / 600, about 1.17, so the height decides.
    QTRY_COMPARE(scene->property("xScaleForScene").toDouble(),
                 qMin(content->width() / 800.0, content->height() / 600.0));
    // At a scale of 1 the mouse checks below would also pass with coordinates that ignore the
    // scaling.
    QVERIFY(scene->property("xScaleForScene").toDouble() > 1.0);

    QVERIFY(activate(sample));
    // The starting value is read and not assumed. The second press brings it back.
    const bool drawing = sample->property("debugDrawing").toBool();
    QTest::keyClick(sample, Qt::Key_D);
    QTRY_COMPARE(sample->property("debugDrawing").toBool(), !drawing);
    QTest::keyClick(sample, Qt::Key_D);
    QTRY_COMPARE(sample->property("debugDrawing").toBool(), drawing);

    // A press on a crate, however far the scene is scaled, takes hold of it.
    auto *world = sample->property("world").value<Box2DWorld *>();
    QVERIFY(world);
    // Both are filled by the search below, which is repeated until a crate has come to rest on the
    // line it scans.
    Box2DBody *crate = nullptr;
    QPointF at;
    // The bodies come to rest on the floor in real time.
    QTRY_VERIFY([&] {
        // Scans a line near the bottom of the 600 high scene, from x = 30 to 765 in steps of 5.
        // Only a dynamic body counts; the line may also cross fixed ones or empty space.
        for (int x = 30; x < 770; x += 5) {
            at = QPointF(x, 565);
            crate = world->bodyAt(at);
            if (crate && crate->bodyType() == Box2DBody::Dynamic)
                return true;
        }
        // The last point tried may have found a fixed body, which must not be left in crate when
        // the search fails.
        crate = nullptr;
        return false;
    }());
    QVERIFY(crate);
    // Its centre, as a point found at its edge might round off it.
    at = crate->getWorldCenter();
    // mapToScene turns the point from the world's coordinates into the window's, taking in the
    // scene's scale, so the press falls on the crate as it is drawn.
    QTest::mousePress(sample, Qt::LeftButton, Qt::NoModifier, world->mapToScene(at).toPoint());
    // The joint exists exactly as long as the button is held: the press makes it and the release
    // takes it away, both before the event call returns.
    QVERIFY(sample->property("dragJoint").value<QObject *>());
    QTest::mouseRelease(sample, Qt::LeftButton, Qt::NoModifier, world->mapToScene(at).toPoint());
    QVERIFY(!sample->property("dragJoint").value<QObject *>());

    QTest::keyClick(sample, Qt::Key_Escape);
    QTRY_VERIFY(!sampleWindow());
    QCOMPARE(object("sampleLoader")->property("source").toUrl(), QUrl());
}

void tst_SampleLauncher::sampleWindowKeepsMovedPosition()
{
    call(m_window, "switchSource", {demoSource(0), QString(), QString(), QString(), QString()});
    QTRY_VERIFY(sampleWindow());
    QVERIFY(QTest::qWaitForWindowExposed(sampleWindow()));
    // Waits for the start event to arrive. If it came in later, it would disturb the count of
    // requests taken further down.
    QVERIFY(!lastEvent(QStringLiteral("Started SampleLauncher Sample")).isEmpty());
    const QPoint moved = m_window->position() + QPoint(120, 90);
    sampleWindow()->setPosition(moved);
    // The window reports its move once the display has carried it out.
    QTRY_COMPARE(object("sampleLoader")->property("lastX").toInt(), moved.x());
    // lastX and lastY belong to the loader, which outlives the sample's window and can hand the
    // position to the next one.
    QTRY_COMPARE(object("sampleLoader")->property("lastY").toInt(), moved.y());
    // Closing the window unloads the sample and reports nothing.
    const int requests = m_server->requests().size();
    sampleWindow()->close();
    QTRY_VERIFY(!sampleWindow());
    // Compared with the count from just before closing: a close must not post an event.
    QCOMPARE(m_server->requests().size(), requests);

    // A different demo, so the position is kept for samples in general and not for one source.
    call(m_window, "switchSource", {demoSource(1), QString(), QString(), QString(), QString()});
    QTRY_VERIFY(sampleWindow());
    QVERIFY(QTest::qWaitForWindowExposed(sampleWindow()));
    QCOMPARE(sampleWindow()->title(), QStringLiteral("Brick Breaker"));
    QCOMPARE(sampleWindow()->position(), moved);
}

void tst_SampleLauncher::launchingOpenSampleChangesNothing()
{
    call(m_window, "switchSource", {demoSource(1), QStringLiteral("Brick Breaker"), QString(), QString(), QString()});
    QTRY_VERIFY(sampleWindow());
    QQuickWindow *first = sampleWindow();
    // The start event has to be in before the requests are counted, or it would be taken for one
    // caused by the second launch.
    QVERIFY(!lastEvent(QStringLiteral("Started SampleLauncher Sample")).isEmpty());
    const int requests = m_server->requests().size();

    // Exactly the same call again, while that sample is still open.
    call(m_window, "switchSource", {demoSource(1), QStringLiteral("Brick Breaker"), QString(), QString(), QString()});
    // Requests arrive in order: once an event sent afterwards is in, a wrongly
    // sent start event would be in too.
    call(object("analytics"), "sendAppEvent", {QStringLiteral("After Event"), QVariant()});
    QVERIFY(!lastEvent(QStringLiteral("After Event")).isEmpty());
    // The same pointer means that the window was neither closed nor loaded anew.
    QCOMPARE(sampleWindow(), first);
    // The one extra request is After Event itself.
    QCOMPARE(m_server->requests().size(), requests + 1);
}

void tst_SampleLauncher::failedSampleLeavesLauncherAsItWas()
{
    // A copy, as it is mended below.
    const QString broken = m_dir.filePath(QStringLiteral("broken/Main.qml"));
    QVERIFY(QDir().mkpath(QFileInfo(broken).path()));
    // QFile::copy does not overwrite, so a copy left in the folder would make the next line fail.
    // That there is none to remove is no error.
    QFile::remove(broken);
    QVERIFY(QFile::copy(QStringLiteral(NIMBO_TEST_DATA_DIR "/broken/Main.qml"), broken));
    // The copy takes over the permissions of its source. From a read-only source tree it could not
    // be rewritten below.
    QVERIFY(QFile::setPermissions(broken, QFile::ReadOwner | QFile::WriteOwner));
    const QUrl brokenUrl = QUrl::fromLocalFile(broken);

    // Moves away from the home page first, so that the check on currentIndex can tell an untouched
    // launcher from one that went back home.
    navigate(1);
    call(m_window, "switchSource", {brokenUrl.toString(), QString(), QString(), QString(), QString()});
    QTRY_COMPARE(object("sampleLoader")->property("status").toInt(), 3); // Loader.Error
    QVERIFY(!sampleWindow());
    QCOMPARE(m_window->property("currentIndex").toInt(), 1);
    // Exactly one message for one failed load. The count is used again after Retry.
    QTRY_VERIFY(m_log->messages().filter(QStringLiteral("SampleLauncher: the sample ") + brokenUrl.toString()).size() == 1);
    QVERIFY(m_log->messages().filter(QStringLiteral("SampleLauncher: the sample ")).first().contains(QStringLiteral("Expected token")));

    // Its errors stand in a window of their own, where the sample's would be.
    QQuickWindow *errorWindow = nullptr;
    // The error window belongs to the loader and is not the loaded item, so sampleWindow() stays
    // null while it is open.
    QTRY_VERIFY((errorWindow = object("sampleLoader")->findChild<QQuickWindow *>(QStringLiteral("sampleErrorWindow"))));
    QVERIFY(QTest::qWaitForWindowExposed(errorWindow));
    QCOMPARE(errorWindow->position(), m_window->position() + QPoint(350, 200));
    QQuickItem *line = findItem(errorWindow->contentItem(), QStringLiteral("errorLine"));
    QVERIFY(line);
    // The file name is the text of a link and the line number follows its closing tag, hence the
    // markup in the expected text.
    QVERIFY(line->property("text").toString().contains(QStringLiteral("Main.qml</a>:4")));
    QVERIFY(line->property("text").toString().contains(QStringLiteral("Expected token")));
    // Retry reads the file again: still broken.
    click(findItem(errorWindow->contentItem(), QStringLiteral("retryButton")));
    // A second message for the same file shows that Retry really loaded it again and did not just
    // keep the old errors.
    QTRY_VERIFY(m_log->messages().filter(QStringLiteral("SampleLauncher: the sample ") + brokenUrl.toString()).size() == 2);
    QTRY_VERIFY(object("sampleLoader")->findChild<QQuickWindow *>(QStringLiteral("sampleErrorWindow")));

    // Mended, it loads the moment it is saved, and the error window goes.
    QVERIFY(writeFile(broken, "import QtQuick 2.5\nimport Nimbo 2.0\nGameWindow { title: \"Mended\" }\n"));
    // There is no further call to the launcher here: the save alone has to bring the sample up.
    QTRY_VERIFY(sampleWindow());
    QCOMPARE(sampleWindow()->title(), QStringLiteral("Mended"));
    QTRY_VERIFY(!object("sampleLoader")->findChild<QQuickWindow *>(QStringLiteral("sampleErrorWindow")));

    // The next launch proceeds as usual.
    call(m_window, "switchSource", {demoSource(0), QString(), QString(), QString(), QString()});
    // The mended sample is still open at this point, so the title is part of the condition; a
    // window alone would prove nothing.
    QTRY_VERIFY(sampleWindow() && sampleWindow()->title() == QLatin1String("Rain Catcher"));
}

// A sample being worked on: each save reloads it in its window; a save that
// does not compile leaves the last good version running under the errors.
void tst_SampleLauncher::editedSampleReloadsAndShowsItsErrors()
{
    const QString mainFile = m_dir.filePath(QStringLiteral("edited/Main.qml"));
    QVERIFY(QDir().mkpath(QFileInfo(mainFile).path()));
    const auto version = [](const char *name, const char *extra = "") {
        return QByteArray("import QtQuick 2.5\nimport Nimbo 2.0\nGameWindow {\n    width: 480; height: 320\n"
                          "    Rectangle { objectName: \"marker\"; property string version: \"") + name
               + "\"; width: 200; height: 100; color: \"#8fd50f\"" + extra + " }\n}\n";
    };
    // Starts from sampleWindow() on each call because a reload puts a new window in place of the
    // old one. With no sample or no marker it gives an empty string, which equals none of the
    // version names.
    const auto runningVersion = [this] {
        QQuickItem *marker = sampleWindow() ? findItem(sampleWindow()->contentItem(), QStringLiteral("marker")) : nullptr;
        return marker ? marker->property("version").toString() : QString();
    };
    QVERIFY(writeFile(mainFile, version("first")));
    call(m_window, "switchSource", {QUrl::fromLocalFile(mainFile).toString(), QString(), QString(), QString(), QString()});
    QTRY_COMPARE(runningVersion(), QStringLiteral("first"));
    QVERIFY(QTest::qWaitForWindowExposed(sampleWindow()));

    QVERIFY(writeFile(mainFile, version("second")));
    // The save alone triggers the reload; nothing is called in between.
    QTRY_COMPARE(runningVersion(), QStringLiteral("second"));
    QQuickWindow *good = sampleWindow();
    QVERIFY(QTest::qWaitForWindowExposed(good));
    QCOMPARE(good->position(), m_window->position() + QPoint(350, 200));

    // Rectangle has no such property, so this version does not compile and must never run.
    QVERIFY(writeFile(mainFile, version("third", "; bounciness: 2")));
    QQuickItem *bar = nullptr;
    QTRY_VERIFY((bar = findItem(good->contentItem(), QStringLiteral("sampleErrorBar"))) && bar->isVisible());
    // The same window and the second version show that the failed save replaced nothing. The
    // errors are laid over the running sample instead of standing in a window of their own.
    QCOMPARE(sampleWindow(), good);
    QCOMPARE(runningVersion(), QStringLiteral("second"));
    QQuickItem *line = findItem(bar, QStringLiteral("errorLine"));
    QVERIFY(line);
    const QString text = line->property("text").toString();
    QVERIFY2(text.contains(QStringLiteral("Main.qml</a>:5:")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Cannot assign to non-existent property \"bounciness\"")), qPrintable(text));
    // The file name opens the file.
    QVERIFY(clickLink(line));
    // value(0) gives an empty address when nothing was opened, so the comparison fails where
    // first() on an empty list must not be used.
    QCOMPARE(m_urls.urls.value(0), QUrl::fromLocalFile(mainFile));

    // Mended, the new version replaces the old, and the errors go.
    QVERIFY(writeFile(mainFile, version("fourth")));
    QTRY_COMPARE(runningVersion(), QStringLiteral("fourth"));
    // A successful reload makes a new window, unlike the failed one above.
    QVERIFY(sampleWindow() != good);
    QVERIFY(!bar->isVisible());

    // Edited while closed, it opens as it is on disk.
    call(m_window, "switchSource", {QString(), QString(), QString(), QString(), QString()});
    QTRY_VERIFY(!sampleWindow());
    // Saved while the sample is closed, so a launcher that kept the fourth version in memory would
    // show it on the next launch.
    QVERIFY(writeFile(mainFile, version("fifth")));
    call(m_window, "switchSource", {QUrl::fromLocalFile(mainFile).toString(), QString(), QString(), QString(), QString()});
    QTRY_COMPARE(runningVersion(), QStringLiteral("fifth"));
}

void tst_SampleLauncher::escapeWithoutSampleQuits()
{
    QSignalSpy quit(m_engine.get(), &QQmlEngine::quit);
    QVERIFY(activate(m_window));
    // An ordinary key comes first. The single quit counted after both shows that it is Escape
    // alone that ends the launcher.
    QTest::keyClick(m_window, Qt::Key_A);
    QTest::keyClick(m_window, Qt::Key_Escape);
    // No waiting is needed: the signal is sent while the key press is being handled.
    QCOMPARE(quit.count(), 1);
    QVERIFY(m_log->messages().contains(QStringLiteral("Escape key pressed and no demo loaded, close the app now")));
}

// For each link the event reports the full address without the campaign, and the desktop gets it
// with the campaign added. Only a link that brings a campaign of its own has both the same.
void tst_SampleLauncher::linkRouting_data()
{
    const QString doc = LauncherSettings().documentationBaseUrl();
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("opened");
    QTest::newRow("documentation page") << "getting-started.html" << doc + "getting-started.html"
                                        << doc + "getting-started.html?utm_medium=app&utm_source=nimbo-samples-app";
    // The campaign has to go in front of the "#". Put at the end of the address it would become
    // part of the anchor.
    QTest::newRow("documentation anchor") << "keyboard-input.html#arrow-keys" << doc + "keyboard-input.html#arrow-keys"
                                          << doc + "keyboard-input.html?utm_medium=app&utm_source=nimbo-samples-app#arrow-keys";
    QTest::newRow("web page") << "https://qt.example/page" << "https://qt.example/page"
                              << "https://qt.example/page?utm_medium=app&utm_source=nimbo-samples-app";
    QTest::newRow("own campaign") << "http://qt.example/?utm_medium=mail" << "http://qt.example/?utm_medium=mail"
                                  << "http://qt.example/?utm_medium=mail";
    // The relative address is completed, but its own utm_medium keeps the launcher from adding
    // more.
    QTest::newRow("relative with own campaign") << "news.html?utm_medium=x" << doc + "news.html?utm_medium=x"
                                                << doc + "news.html?utm_medium=x";
}

void tst_SampleLauncher::linkRouting()
{
    QFETCH(QString, link);
    QFETCH(QString, reported);
    QFETCH(QString, opened);
    call(m_window, "openLink", {link});
    // Opened before the call returned, so the recorder needs no waiting.
    QCOMPARE(m_urls.urls.size(), 1);
    QCOMPARE(m_urls.urls.first(), QUrl(opened));
    // Rows share the launcher, so at first lastEvent() may hand back the record of an earlier row
    // without waiting. Retrying the comparison gives this row's event time to arrive.
    QTRY_COMPARE(lastEvent(QStringLiteral("Clicked SampleLauncher Link")).value(QStringLiteral("properties"))
                     .toObject().value(QStringLiteral("link")).toString(), reported);
}

void tst_SampleLauncher::internalLinks()
{
    // Links inside the launcher go nowhere on the desktop.
    call(m_window, "openLink", {QStringLiteral("game://brickbreaker")});
    QVERIFY(waitForContent());
    QCOMPARE(m_window->property("currentIndex").toInt(), 1);
    call(m_window, "openLink", {QStringLiteral("game://nosuchgame")});
    // An unknown id leaves the page as it was and only logs an error.
    QCOMPARE(m_window->property("currentIndex").toInt(), 1);
    QVERIFY(m_log->messages().contains(QStringLiteral("ERROR: unknown game or example id: nosuchgame")));
    call(m_window, "openLink", {QStringLiteral("launch://") + demoSource(0)});
    QTRY_VERIFY(sampleWindow());
    QVERIFY(m_urls.urls.isEmpty());
}

// Keys of a record in the order they appear in its JSON text.
static QStringList keyOrder(const QByteArray &json, const QStringList &keys)
{
    // Pairs of position and key, which sort by position. In {"b":1,"a":2} b is found at 1 and a at
    // 7, giving b, a. The text has to be searched because a parsed QJsonObject does not keep the
    // order.
    QList<QPair<int, QString>> found;
    for (const QString &key : keys) {
        // The quotes and the colon keep a key from matching inside a longer one. The first place
        // found counts, so text with nested objects has to be cut down by the caller.
        const int at = json.indexOf("\"" + key.toUtf8() + "\":");
        if (at >= 0)
            found.append({at, key});
    }
    std::sort(found.begin(), found.end());
    QStringList order;
    for (const auto &entry : qAsConst(found))
        order.append(entry.second);
    return order;
}

void tst_SampleLauncher::appEventRecords()
{
    // An example group has no complexity, so its screen event has none at all.
    navigate(m_window->property("demoModel").value<QJSValue>().property("length").toInt());
    // Waits for the event to arrive before the newest request is taken.
    QVERIFY(!lastEvent(QStringLiteral("Opened SampleLauncher Screen")).isEmpty());
    const LocalHttpsServer::Request request = m_server->requests().last();
    QCOMPARE(request.method, QByteArray("POST"));
    // The engine's request object adds the character set itself.
    QVERIFY(request.headers.value("content-type").startsWith("application/json"));

    const QStringList environment{"platform", "udid", "macAddress", "debugBuild", "publishBuild", "gameWindowSize",
                                  "displayDiameterInInches", "runFromNimboSDK", "userId", "appId", "versionCode",
                                  "qtVersion"};
    QCOMPARE(keyOrder(request.body, {"type", "event", "properties"}), QStringList({"type", "event", "properties"}));
    // The record has a "type" both outside and inside its properties. Cutting the text here makes
    // keyOrder() find the inner one.
    const QByteArray propertiesText = request.body.mid(request.body.indexOf("\"properties\":"));
    // complexity is looked for as well but is absent from the expected order, since keyOrder()
    // leaves out a key it does not find.
    QCOMPARE(keyOrder(propertiesText, QStringList({"type", "title", "complexity"}) + environment),
             QStringList({"type", "title"}) + environment);

    const QJsonObject record = QJsonDocument::fromJson(request.body).object();
    QCOMPARE(record.value(QStringLiteral("type")).toString(), QStringLiteral("track"));
    const QJsonObject properties = record.value(QStringLiteral("properties")).toObject();
    // The 12 environment keys with type and title make 14, so any further property fails here.
    QCOMPARE(properties.size(), 14);
    QCOMPARE(properties.value(QStringLiteral("type")).toString(), QStringLiteral("example"));
    QCOMPARE(properties.value(QStringLiteral("title")).toString(), QStringLiteral("Scaling and Units"));
    // Left out altogether, not sent as an empty value.
    QVERIFY(!properties.contains(QStringLiteral("complexity")));
    QCOMPARE(properties.value(QStringLiteral("platform")).toString(), QStringLiteral("linux"));
    QCOMPARE(properties.value(QStringLiteral("publishBuild")).toBool(), true);
    QCOMPARE(properties.value(QStringLiteral("gameWindowSize")).toString(),
             QStringLiteral("%1x%2").arg(m_window->width()).arg(m_window->height()));
    QCOMPARE(properties.value(QStringLiteral("runFromNimboSDK")).toBool(), false);
    QCOMPARE(properties.value(QStringLiteral("userId")).toInt(), -1);
    QCOMPARE(properties.value(QStringLiteral("versionCode")).toInt(), 6);
    QCOMPARE(properties.value(QStringLiteral("qtVersion")).toString(), QString::fromLatin1(qVersion()));

    // The start event counts the starts of this HOME's launcher.
    const QJsonObject started = lastEvent(QStringLiteral("Started SampleLauncher App"));
    // The number goes on from earlier starts, so only its lower bound is certain.
    QVERIFY(started.value(QStringLiteral("properties")).toObject().value(QStringLiteral("numberAppStarts")).toInt() >= 1);
}

void tst_SampleLauncher::appEventSecurityPairs()
{
    call(object("analytics"), "sendAppEvent", {QStringLiteral("Test Event A"), QVariant()});
    call(object("analytics"), "sendAppEvent", {QStringLiteral("Test Event B"), QVariant()});
    // The two posts follow each other directly. Waiting for both makes sure that the loop below
    // sees them.
    QVERIFY(!lastEvent(QStringLiteral("Test Event B")).isEmpty());
    QVERIFY(!lastEvent(QStringLiteral("Test Event A")).isEmpty());

    const QString key = LauncherSettings().appEventKey();
    QStringList data;
    // Goes through everything posted since the launcher started, so its own events are held to the
    // same rules as the two sent here.
    for (const LocalHttpsServer::Request &request : m_server->requests()) {
        const QUrl url(QString::fromUtf8(request.path));
        QCOMPARE(url.path(), QStringLiteral("/appevents.php"));
        const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems();
        // The number of items and their order are both fixed, which is why they are read by index.
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.at(0), qMakePair(QStringLiteral("id"), QStringLiteral("-1")));
        QCOMPARE(items.at(1).first, QStringLiteral("security_data"));
        QCOMPARE(items.at(2).first, QStringLiteral("security_hash"));
        const double number = items.at(1).second.toDouble();
        // The number lies between 1 and 99999999.
        QVERIFY(number >= 1 && number < 100000000);
        // The hash is the MD5, in hex, of the number as text with the key directly behind it. The
        // server can therefore check a request without being sent the key.
        QCOMPARE(items.at(2).second, QString::fromLatin1(
            QCryptographicHash::hash((items.at(1).second + key).toUtf8(), QCryptographicHash::Md5).toHex()));
        // The key itself never travels.
        QVERIFY(!request.path.contains(key.toUtf8()) && !request.body.contains(key.toUtf8()));
        data.append(items.at(1).second);
    }
    QVERIFY(data.size() >= 3);
    // A set drops repeats, so equal sizes mean that no number was used twice.
    QCOMPARE(QSet<QString>(data.begin(), data.end()).size(), data.size());
    for (const QString &line : m_log->messages())
        QVERIFY2(!line.contains(key), "the app-event key was logged");
}

void tst_SampleLauncher::debugBuildPostsNothing()
{
    QObject *analytics = object("analytics");
    // The switch is a property read at the time of sending, so it can be turned on and off in the
    // running launcher.
    analytics->setProperty("debugBuild", true);
    call(analytics, "sendAppEvent", {QStringLiteral("Debug Event"), QVariant()});
    analytics->setProperty("debugBuild", false);
    call(analytics, "sendAppEvent", {QStringLiteral("Release Event"), QVariant()});
    // Requests arrive in order, so once the second is in, the first never comes.
    QVERIFY(!lastEvent(QStringLiteral("Release Event")).isEmpty());
    for (const LocalHttpsServer::Request &request : m_server->requests())
        QVERIFY(!request.body.contains("Debug Event"));
    // The event is still written to the log, which shows that it was built and held back and not
    // simply lost.
    QVERIFY(!m_log->messages().filter(QStringLiteral("Analytics: sending eventData: {\"type\":\"track\",\"event\":\"Debug Event\"")).isEmpty());
}

void tst_SampleLauncher::errorAnswerAbortsQuietly()
{
    // Set after the start, so the launcher's first events were still answered normally.
    m_server->setResponse(404, "Not Found");
    // Emptied so that the check for warnings below covers this one event and not the start of the
    // launcher.
    m_log->clear();
    const int before = m_server->requests().size();
    call(object("analytics"), "sendAppEvent", {QStringLiteral("Lost Event"), QVariant()});
    QTRY_COMPARE(m_server->requests().size(), before + 1);
    // A request's reply belongs to the engine's access manager until its
    // answer has been handled, here by the launcher's abort.
    QTRY_VERIFY(m_engine->networkAccessManager()->findChildren<QNetworkReply *>().isEmpty());
    // The negative lookahead keeps only lines that do not begin with "Analytics: sending".
    // Anything left over is a message the failed request should not have caused.
    const QStringList warnings = m_log->messages().filter(QRegularExpression(QStringLiteral("^(?!Analytics: sending)")));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    // The launcher goes on as before.
    navigate(0);
    QCOMPARE(m_window->property("currentIndex").toInt(), 0);
}

// A handler that fails again and again shows its error once, over the sample.
void tst_SampleLauncher::errorWhileRunningShowsOnce()
{
    const QString mainFile = m_dir.filePath(QStringLiteral("failing/Main.qml"));
    QVERIFY(QDir().mkpath(QFileInfo(mainFile).path()));
    // fired is raised before the failing assignment, so it counts how often the handler has
    // failed. The interval of 10 ms brings the failures in quickly.
    QVERIFY(writeFile(mainFile, "import QtQuick 2.5\nimport Nimbo 2.0\nGameWindow {\n    property int fired: 0\n"
                                "    Timer { interval: 10; repeat: true; running: true\n"
                                "            onTriggered: { ++fired; missingItem.x = 1 } }\n}\n"));
    call(m_window, "switchSource", {QUrl::fromLocalFile(mainFile).toString(), QString(), QString(), QString(), QString()});
    // At least ten failures have happened by now, enough to tell one shown error from a growing
    // list.
    QTRY_VERIFY(sampleWindow() && sampleWindow()->property("fired").toInt() >= 10);
    QQuickItem *bar = findItem(sampleWindow()->contentItem(), QStringLiteral("sampleErrorBar"));
    QVERIFY(bar && bar->isVisible());
    int lines = 0;
    // findItem serves as a walk over all items here: the condition always answers false, so the
    // search never stops early, and it counts the error lines on the way.
    findItem(bar, [&lines](QQuickItem *candidate) {
        lines += candidate->objectName() == QLatin1String("errorLine");
        return false;
    });
    QCOMPARE(lines, 1);
    QVERIFY(findItem(bar, QStringLiteral("errorLine"))->property("text").toString().contains(QStringLiteral("missingItem is not defined")));
}

// This main() creates a QApplication when widgets are in use, which the message box needs. The
// test functions defined below it belong to the class all the same, as they are declared in it.
QTEST_MAIN(tst_SampleLauncher)
#include "tst_samplelauncher.moc"

void tst_SampleLauncher::searchFilters_data()
{
    // Titles in included have to be among the results and those in excluded must not be. Others
    // may appear without failing the row.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("included");
    QTest::addColumn<QStringList>("excluded");
    QTest::newRow("by title") << "brick" << QStringList{"Brick Breaker"} << QStringList{"Rain Catcher"};
    // Only Rain Catcher's page talks of a bucket.
    QTest::newRow("by text") << "bucket" << QStringList{"Rain Catcher"} << QStringList{"Brick Breaker"};
    // Gear Joint's text never names the type; its file declares one.
    QTest::newRow("by feature") << "RevoluteJoint" << QStringList{"Revolute Joint", "Gear Joint"}
                                << QStringList{"Rain Catcher", "Mouse Joint", "Physics Joints"};
    // Home stands for the rest of the menu here, which must not count as a result.
    QTest::newRow("no match") << "zeppelin" << QStringList() << QStringList{"Home"};
}

void tst_SampleLauncher::searchFilters()
{
    QFETCH(QString, text);
    QFETCH(QStringList, included);
    QFETCH(QStringList, excluded);
    // The features are not read until some time after the start, and a search for RevoluteJoint
    // before that could miss Gear Joint, which is found only through its file.
    QTRY_VERIFY(object("catalogueSearch")->property("featuresRead").toBool());
    typeSearch(text);
    // The home button hides as soon as the results take the menu's place, so the results are read
    // only after that.
    QTRY_VERIFY(!item(QStringLiteral("homeButton"))->isVisible());
    const QStringList found = searchResults();
    for (const QString &title : included)
        QVERIFY2(found.contains(title), qPrintable(title + " not in " + found.join(", ")));
    for (const QString &title : excluded)
        QVERIFY2(!found.contains(title), qPrintable(title + " in " + found.join(", ")));
    // The notice for an empty result shows exactly when the list is empty, in both directions.
    QCOMPARE(item(QStringLiteral("noSearchResults"))->isVisible(), found.isEmpty());

    // Emptied, the menu is back as it was.
    QTest::keyClick(m_window, Qt::Key_Escape);
    // One press of Escape has to empty the search, since the next row types into the same field.
    QCOMPARE(object("menuView")->property("searchText").toString(), QString());
    QVERIFY(item(QStringLiteral("homeButton"))->isVisible());
    QVERIFY(searchResults().isEmpty());
}

void tst_SampleLauncher::searchKeys()
{
    QSignalSpy quit(m_engine.get(), &QQmlEngine::quit);
    typeSearch(QStringLiteral("breaker"));
    // value(0) is an empty string as long as there are no results, so this can be tried again
    // until they come.
    QTRY_COMPARE(searchResults().value(0), QStringLiteral("Brick Breaker"));
    // Return opens the first result; the results stay.
    QTest::keyClick(m_window, Qt::Key_Return);
    QVERIFY(waitForContent());
    // Position 1 is the demo called Brick Breaker.
    QCOMPARE(m_window->property("currentIndex").toInt(), 1);
    QCOMPARE(searchResults().value(0), QStringLiteral("Brick Breaker"));

    // Escape clears the search first, wherever the focus is in the window.
    QTest::keyClick(m_window, Qt::Key_Down);
    // The focus leaves the field for the first result, so the Escape that follows is pressed
    // outside the field.
    QCOMPARE(focusedName(), QStringLiteral("searchResult0"));
    QTest::keyClick(m_window, Qt::Key_Escape);
    QCOMPARE(object("menuView")->property("searchText").toString(), QString());
    QCOMPARE(quit.count(), 0);
    // The focus must not stay on a row that has just disappeared.
    QCOMPARE(focusedName(), QStringLiteral("searchInput"));
    // Then it means what it always meant.
    QTest::keyClick(m_window, Qt::Key_Escape);
    // With the search empty, the second press quits, as it does without a search.
    QCOMPARE(quit.count(), 1);
}

// An example found by the search is in view when its group's page opens.
void tst_SampleLauncher::searchResultShowsItsExample()
{
    typeSearch(QStringLiteral("pulley"));
    QTRY_COMPARE(searchResults().value(0), QStringLiteral("Pulley Joint"));
    click(item(QStringLiteral("searchResult0")));
    QVERIFY(waitForContent());
    // The example's title has no object name to go by, so it is found as a text item with exactly
    // this text.
    QQuickItem *title = findItem(page(), [](QQuickItem *candidate) {
        return candidate->inherits("QQuickText") && candidate->property("text").toString() == QLatin1String("Pulley Joint");
    });
    QVERIFY(title);
    QObject *flickable = page()->property("scrollView").value<QObject *>()->property("flickableItem").value<QObject *>();
    // A scrolled page shows that the example was brought into view and did not just happen to lie
    // at the top.
    QVERIFY(flickable->property("contentY").toReal() > 0);
    const QRectF inWindow = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
    // Both edges are measured in the window, so a title that is half cut off fails too.
    QVERIFY(inWindow.top() >= 0 && inWindow.bottom() <= m_window->height());
}

// From the start to a running sample and back, with keys only.
void tst_SampleLauncher::keyboardPathToSampleAndBack()
{
    QVERIFY(activate(m_window));
    // The focus is on the home button from the start, without a click or a Tab.
    QCOMPARE(focusedName(), QStringLiteral("homeButton"));
    // Home, App Demos, App Examples, Game Demos.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(m_window, Qt::Key_Down);
    QCOMPARE(focusedName(), QStringLiteral("menuGroupHeader2"));
    QQuickItem *gameDemos = item(QStringLiteral("menuGroup2"));
    // Right opens the focused group and leaves the focus on its header, so the next Down enters
    // the group.
    QTest::keyClick(m_window, Qt::Key_Right);
    QVERIFY(!gameDemos->property("collapsed").toBool());
    QTest::keyClick(m_window, Qt::Key_Down);
    QCOMPARE(focusedName(), QStringLiteral("menuEntry0"));
    QTest::keyClick(m_window, Qt::Key_Down);
    QCOMPARE(focusedName(), QStringLiteral("menuEntry1"));
    // Back to the first entry, Rain Catcher, whose title is checked when it runs.
    QTest::keyClick(m_window, Qt::Key_Up);

    // Return opens the page, and on the open page starts the demo.
    QTest::keyClick(m_window, Qt::Key_Return);
    QVERIFY(waitForContent());
    QCOMPARE(m_window->property("currentIndex").toInt(), 0);
    // The first Return must do no more than open the page. Only the second starts the demo.
    QVERIFY(!sampleWindow());
    QTest::keyClick(m_window, Qt::Key_Return);
    QTRY_VERIFY(sampleWindow());
    QCOMPARE(sampleWindow()->title(), QStringLiteral("Rain Catcher"));
    QVERIFY(QTest::qWaitForWindowExposed(sampleWindow()));

    QVERIFY(activate(sampleWindow()));
    QTest::keyClick(sampleWindow(), Qt::Key_Escape);
    QTRY_VERIFY(!sampleWindow());

    // Back in the launcher the focus is where it was; Left closes the group
    // from its entry, and Up leads home.
    QVERIFY(activate(m_window));
    // The focus was on this entry when the sample opened, and the sample's own window must not
    // have changed that.
    QCOMPARE(focusedName(), QStringLiteral("menuEntry0"));
    QTest::keyClick(m_window, Qt::Key_Left);
    QCOMPARE(focusedName(), QStringLiteral("menuGroupHeader2"));
    // The group closes although its page is the one shown. Only the click on the header, tested
    // elsewhere, leaves such a group open.
    QVERIFY(gameDemos->property("collapsed").toBool());
    // Three steps up undo the three steps down from the start of the test.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(m_window, Qt::Key_Up);
    QCOMPARE(focusedName(), QStringLiteral("homeButton"));
    QTest::keyClick(m_window, Qt::Key_Return);
    QVERIFY(waitForContent());
    QCOMPARE(m_window->property("currentIndex").toInt(), -1);
}

// Tab visits every button of a group's page, each in view and framed while
// it has the focus.
void tst_SampleLauncher::tabReachesEveryButton()
{
    call(m_window, "openLink", {QStringLiteral("game://joints")});
    QVERIFY(waitForContent());
    QQuickItem *shown = page();
    QList<QQuickItem *> buttons;
    QList<QQuickItem *> pending{shown};
    // Walks the whole page level by level and collects the visible items whose object name ends in
    // "Button". Items inside a hidden parent count as hidden too.
    while (!pending.isEmpty()) {
        QQuickItem *candidate = pending.takeFirst();
        if (candidate->objectName().endsWith(QLatin1String("Button")) && candidate->isVisible())
            buttons.append(candidate);
        pending.append(candidate->childItems());
    }
    // Guards the test itself: with a short or empty list the checks below would pass without
    // proving much.
    QVERIFY(buttons.size() > 10);
    // The header's buttons take the focus once they have dropped in.
    QTRY_COMPARE(findItem(shown, QStringLiteral("documentationButton"))->y(), 0.0);

    QVERIFY(activate(m_window));
    // Tab goes round in a circle, so coming back to this item means that all stops have been
    // visited.
    QQuickItem *first = m_window->activeFocusItem();
    QSet<QQuickItem *> reached{first};
    // The limit only keeps a circle that never closes from running for ever. Buttons not reached
    // by then fail below.
    for (int i = 0; i < 300; ++i) {
        QTest::keyClick(m_window, Qt::Key_Tab);
        QQuickItem *focused = m_window->activeFocusItem();
        QVERIFY(focused);
        if (focused == first)
            break;
        // Every stop is noted, also those in the menu, but only the buttons of the page are
        // checked for frame and place.
        reached.insert(focused);
        if (!buttons.contains(focused))
            continue;
        // Framed, and scrolled into the page's view.
        QQuickItem *frame = findItem(focused, [](QQuickItem *child) {
            return child->property("border").value<QObject *>() && child->isVisible()
                && child->property("border").value<QObject *>()->property("color").value<QColor>() == QColor("#ffc400");
        });
        // The frame is any visible item within the button whose border has the focus colour, so
        // the test does not care how the button is put together.
        QVERIFY2(frame, qPrintable(focused->objectName()));
        // Tab has to scroll the page along; a button that has the focus but lies outside the
        // window fails here.
        const QRectF inWindow = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
        QVERIFY2(inWindow.top() >= 0 && inWindow.bottom() <= m_window->height(),
                 qPrintable(focused->objectName() + QStringLiteral(" at %1..%2").arg(inWindow.top()).arg(inWindow.bottom())));
    }
    for (QQuickItem *button : qAsConst(buttons))
        QVERIFY2(reached.contains(button), qPrintable(button->objectName() + " never had the focus"));
    // The menu and the search field are on the way too.
    QVERIFY(reached.contains(item(QStringLiteral("searchInput"))));
    QVERIFY(reached.contains(item(QStringLiteral("homeButton"))));
}

void tst_SampleLauncher::pageKeysScroll()
{
    call(m_window, "openLink", {QStringLiteral("game://joints")});
    QVERIFY(waitForContent());
    QObject *flickable = page()->property("scrollView").value<QObject *>()->property("flickableItem").value<QObject *>();
    const qreal viewHeight = flickable->property("height").toReal();
    // The largest contentY there can be: a page 2000 high in a view of 600 can scroll by 1400.
    const qreal bottom = flickable->property("contentHeight").toReal() - viewHeight;
    // Without this much room the single Page Down below would hardly differ from a jump to the
    // end.
    QVERIFY(bottom > viewHeight / 2);
    QVERIFY(activate(m_window));
    QTest::keyClick(m_window, Qt::Key_PageDown);
    // One press moves by nine tenths of the view, so a view of 600 scrolls by 540 and a little of
    // the old text stays in sight. Near the end the remaining distance limits it.
    QCOMPARE(flickable->property("contentY").toReal(), qMin(viewHeight * 0.9, bottom));
    // Never past the end.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(m_window, Qt::Key_PageDown);
    // With the first press these are 21 steps of 0.9, or 18.9 views, which is enough for any page
    // up to that length.
    QCOMPARE(flickable->property("contentY").toReal(), bottom);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(m_window, Qt::Key_PageUp);
    // Twenty steps back cover 18 views, and the start of the page stops them at 0.
    QCOMPARE(flickable->property("contentY").toReal(), 0.0);
    // The menu keeps the focus all along.
    QCOMPARE(focusedName(), QStringLiteral("homeButton"));
}

void tst_SampleLauncher::iconButtonsNameTheirAction()
{
    call(m_window, "openLink", {QStringLiteral("game://joints")});
    QVERIFY(waitForContent());
    // Finds the launch button of this one example and goes up to its parent, so that the three
    // buttons looked up below all belong to the same example.
    QQuickItem *example = findItem(page(), [](QQuickItem *candidate) {
        return candidate->objectName() == QLatin1String("launchButton")
            && candidate->parentItem()->property("title").toString() == QLatin1String("Mouse Joint");
    })->parentItem();
    // The example fades in as a whole two levels further up. The pointer is moved only when that
    // is over.
    QTRY_VERIFY(example->parentItem()->parentItem()->opacity() >= 1.0);
    // Object name of the button, then the text its tip has to show.
    const QList<QPair<QString, QString>> expected{{"launchButton", "Launch this example"},
                                                  {"documentationButton", "Open the documentation"},
                                                  {"sourceButton", "Open the source folder"}};
    // Only a visible tip counts; with none in sight the text is empty, which is how the end of the
    // test sees that it has gone.
    auto shownTip = [this]() -> QString {
        QQuickItem *tip = findItem(m_window->contentItem(), [](QQuickItem *candidate) {
            return candidate->objectName() == QLatin1String("toolTip") && candidate->isVisible();
        });
        return tip ? tip->property("text").toString() : QString();
    };
    for (const auto &button : expected) {
        QQuickItem *target = findItem(example, button.first);
        QTest::mouseMove(m_window, centreInWindow(target));
        // The tip may take a moment to appear, or to change from the previous button's text.
        QTRY_COMPARE(shownTip(), button.second);
        // Inside the window, and not over the button itself.
        QQuickItem *tip = findItem(m_window->contentItem(), [](QQuickItem *candidate) {
            return candidate->objectName() == QLatin1String("toolTip") && candidate->isVisible();
        });
        // Tip and button are both measured in the window's coordinates, as they have different
        // parents.
        const QRectF tipRect = tip->mapRectToScene(QRectF(0, 0, tip->width(), tip->height()));
        QVERIFY(QRectF(0, 0, m_window->width(), m_window->height()).contains(tipRect));
        QVERIFY(!tipRect.intersects(target->mapRectToScene(QRectF(0, 0, target->width(), target->height()))));
    }
    // Leaving hides it.
    QTest::mouseMove(m_window, QPoint(m_window->width() - 5, m_window->height() - 5));
    QTRY_COMPARE(shownTip(), QString());
}

void tst_SampleLauncher::complexityOnTileAndPage()
{
    // The demos come first on the home page, so an index in this list is also the number of the
    // tile.
    const QVariantList demos = m_window->property("demoModel").value<QJSValue>().toVariant().toList();
    for (int i = 0; i < demos.size(); ++i) {
        const QString complexity = demos.at(i).toMap().value(QStringLiteral("complexity")).toString();
        QVERIFY(QStringList({"Simple", "Medium", "Advanced"}).contains(complexity));
        // Searched within the one tile, because the badges share their object name.
        QQuickItem *badge = findItem(item(QStringLiteral("homeTile%1").arg(i)), QStringLiteral("complexityBadge"));
        QVERIFY(badge && badge->isVisible());
        // The badge itself has no text of its own to ask for; the first text item inside it
        // carries the word.
        QCOMPARE(findItem(badge, [](QQuickItem *c) { return c->inherits("QQuickText"); })->property("text").toString(),
                 complexity);
    }
    // Not on the tiles of example groups, which have none.
    const int firstExample = demos.size();
    // The tile of a group does contain a badge, only hidden, so it is its visibility that is
    // checked.
    QVERIFY(!findItem(item(QStringLiteral("homeTile%1").arg(firstExample)), QStringLiteral("complexityBadge"))->isVisible());

    navigate(1);
    QQuickItem *badge = findItem(page(), QStringLiteral("complexityBadge"));
    QVERIFY(badge && badge->isVisible());
    QCOMPARE(findItem(badge, [](QQuickItem *c) { return c->inherits("QQuickText"); })->property("text").toString(),
             demos.at(1).toMap().value(QStringLiteral("complexity")).toString());
}

void tst_SampleLauncher::pagesReflow_data()
{
    // The size is that of the window's content, without any frame.
    QTest::addColumn<QSize>("size");
    // The density of a high-resolution screen shrinks the page to a third of
    // the window: the header stacks its buttons under the title, compact.
    QTest::addColumn<qreal>("density");
    // How many tiles stand side by side on the home page.
    QTest::addColumn<int>("columns");
    QTest::newRow("800x600") << QSize(800, 600) << 1.0 << 2;
    QTest::newRow("1440x960") << QSize(1440, 960) << 1.0 << 3;
    // Far wider than three tiles need, and still three columns.
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 1.0 << 3;
    QTest::newRow("800x600, twice as dense") << QSize(800, 600) << 2.0 << 1;
}

// At any window size nothing on a page leaves it, the heading area's parts
// do not overlap, and home tiles keep their minimum width.
void tst_SampleLauncher::pagesReflow()
{
    QFETCH(QSize, size);
    QFETCH(qreal, density);
    QFETCH(int, columns);
    // Rows share one launcher, so the density of the last row is still in force. Each row sets
    // both scales before it measures anything.
    m_window->setProperty("dpScale", density);
    m_window->setProperty("spScale", density);
    m_window->resize(size);
    QTRY_COMPARE(m_window->contentItem()->size(), QSizeF(size));
    QVERIFY(waitForContent());
    // Asked of the launcher after the density is set, so both lengths are in pixels at this row's
    // density.
    const qreal dp30 = call(m_window, "dp", {30}).toReal();
    const qreal minimumTile = call(m_window, "dp", {340}).toReal();
    // Brings items with different parents into one set of coordinates, so that their places can be
    // compared.
    const auto sceneRect = [](QQuickItem *item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };

    // Home, a demo with four buttons and a long text, a group of examples.
    for (const int position : {-1, 1, -2}) {
        // The -2 stands for the joints group. Its position is looked up by its short id, so that
        // more demos or groups do not upset the test.
        const int target = position == -2
            ? object("launcherData")->property("shortIds").value<QJSValue>().property("joints").toInt() : position;
        // No change is asked for when the page is already shown, as on the first round after
        // init() has left the launcher at home.
        if (m_window->property("currentIndex").toInt() != target)
            navigate(target);
        QQuickItem *shown = page();
        const QRectF pageRect = sceneRect(shown);
        const QString where = QStringLiteral(" at position %1").arg(target);

        // Horizontally inside the page (the header reaches dp(30) to the left,
        // under the menu's marker); texts are as wide as they say. Rows and
        // flows place their items at the next polish, which a slow build may
        // not have reached yet.
        const auto firstLeavingThePage = [&]() -> QString {
            QList<QQuickItem *> pending{shown};
            while (!pending.isEmpty()) {
                QQuickItem *candidate = pending.takeFirst();
                // Hidden items and those without width take up no room. They are left out together
                // with everything inside them.
                if (!candidate->isVisible() || candidate->width() <= 0)
                    continue;
                pending.append(candidate->childItems());
                QRectF rect = sceneRect(candidate);
                // A text can be drawn wider than its item, and the item's width alone would not
                // show it.
                if (candidate->inherits("QQuickText"))
                    rect.setWidth(qMax(rect.width(), candidate->property("contentWidth").toReal()));
                // Half a pixel is allowed on either side for rounding. The left side also allows
                // for the reach of the header.
                if (rect.left() < pageRect.left() - dp30 - 0.5 || rect.right() > pageRect.right() + 0.5)
                    return QStringLiteral("%1 (%2) leaves the page").arg(candidate->objectName(),
                        QString::fromLatin1(candidate->metaObject()->className())) + where;
            }
            return QString();
        };
        // The walk returns the first item outside the page, or an empty string, and is run again
        // for the message so that a failure names the item.
        QTRY_VERIFY2_WITH_TIMEOUT(firstLeavingThePage().isEmpty(), qPrintable(firstLeavingThePage()), 15000);

        // The heading area: title inside it, buttons beside or below it, the text after both.
        QQuickItem *titleArea = findItem(shown, QStringLiteral("pageTitleArea"));
        QQuickItem *title = findItem(titleArea, QStringLiteral("pageTitle"));
        QVERIFY(titleArea && title);
        const QRectF areaRect = sceneRect(titleArea);
        QRectF titleRect = sceneRect(title);
        // The text may need more height than its item has, so the height of the drawn text is what
        // has to fit.
        titleRect.setHeight(title->property("contentHeight").toReal());
        QVERIFY2(areaRect.adjusted(-0.5, -0.5, 0.5, 0.5).contains(titleRect), qPrintable("title" + where));
        QVERIFY2(areaRect.top() >= pageRect.top() - 0.5, qPrintable("heading above the page" + where));
        QQuickItem *header = titleArea->parentItem();
        QList<QQuickItem *> buttons;
        // The buttons stand in the header's other visible children, next to the title area,
        // whichever arrangement the header has chosen.
        for (QQuickItem *part : header->childItems()) {
            if (part != titleArea && part->isVisible())
                buttons += part->childItems();
        }
        // Once they have dropped in.
        QTRY_VERIFY(std::all_of(buttons.cbegin(), buttons.cend(), [](QQuickItem *b) { return !b->isVisible() || b->y() == 0; }));
        // The title area is made smaller by half a pixel all round, so a button that only touches
        // its edge does not count as overlapping.
        for (QQuickItem *button : qAsConst(buttons)) {
            if (button->isVisible())
                QVERIFY2(!sceneRect(button).intersects(areaRect.adjusted(0.5, 0.5, -0.5, -0.5)),
                         qPrintable(button->objectName() + where));
        }
        // What follows the header has to start at or below its lower edge, with the same half
        // pixel allowed.
        for (QQuickItem *sibling : shown->childItems()) {
            if (sibling != header && sibling->isVisible() && sibling->height() > 0)
                QVERIFY2(sceneRect(sibling).top() >= sceneRect(header).bottom() - 0.5, qPrintable("text under the heading" + where));
        }
    }

    // Tiles keep their width; a narrow page takes fewer columns, never more than three.
    navigate(-1);
    QList<QQuickItem *> tiles;
    // Tiles are numbered from 0, and the first number without a tile ends the loop.
    for (int i = 0; QQuickItem *tile = item(QStringLiteral("homeTile%1").arg(i)); ++i)
        tiles.append(tile);
    // With three tiles or fewer the limit of three columns could not be seen.
    QVERIFY(tiles.size() > 3);
    QSet<qreal> tileLefts;
    for (QQuickItem *tile : qAsConst(tiles)) {
        QVERIFY(tile->width() >= minimumTile);
        // Tiles of one column share their left edge, so the number of different left edges is the
        // number of columns. Seven tiles in three columns leave three values in the set.
        tileLefts.insert(sceneRect(tile).left());
        // Each pair is compared, with half a pixel taken off so that neighbours may touch.
        for (QQuickItem *other : qAsConst(tiles)) {
            if (other != tile)
                QVERIFY(!sceneRect(tile).intersects(sceneRect(other).adjusted(0.5, 0.5, -0.5, -0.5)));
        }
    }
    QCOMPARE(tileLefts.size(), columns);
}
