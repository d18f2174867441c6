#include "gameticks.h"
#include "samplewindow.h"
#include "windowitems.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

#include <memory>

// The demos the catalogue lists run as a user plays them: real windows,
// real keys, and their scores and lists kept across a restart.
class tst_CatalogSamples : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rainCatcherCatchesAndKeepsBest();
    void brickBreakerServesAndBreaksBricks();
    void taskListKeepsTasks();
    void themeFollowsAndResets();
    void notesFindsByWordAndTag();
    void habitTrackerChartsCheckIns();
    void chatWindowsTalk();
    void photoViewerOpensAFolderAndZooms();
    void recipeBoxFitsPhoneTabletAndDesktop();

private:
    void holdKey(Qt::Key key, const std::function<bool()> &until);
    void activate(QQuickWindow *window);
    void joinChat(const QString &name, quint16 port);

    QTemporaryDir m_storage;
    SampleWindow m_sample{m_storage.path()};
};

void tst_CatalogSamples::init()
{
    QVERIFY(m_storage.isValid());
}

void tst_CatalogSamples::cleanup()
{
    m_sample.stop();
}

void tst_CatalogSamples::holdKey(Qt::Key key, const std::function<bool()> &until)
{
    QTest::keyPress(m_sample.window(), key);
    QTRY_VERIFY(until());
    QTest::keyRelease(m_sample.window(), key);
}

void tst_CatalogSamples::rainCatcherCatchesAndKeepsBest()
{
    QVERIFY(m_sample.start(QStringLiteral("demos/RainCatcher/qml/RainCatcherMain.qml")));
    QQuickItem *scene = m_sample.item("scene");
    QQuickItem *bucket = m_sample.item("bucket");
    QVERIFY(!scene->property("playing").toBool());

    QTest::keyClick(m_sample.window(), Qt::Key_Space);
    QVERIFY(scene->property("playing").toBool());
    // The test makes its own drops: drops the game spawns by itself would land
    // beside them at times a slow (sanitized) build cannot predict.
    QObject *spawner = m_sample.window()->findChild<QObject *>(QStringLiteral("dropSpawner"));
    QVERIFY(spawner);
    spawner->setProperty("running", false);
    const qreal startX = bucket->x();
    holdKey(Qt::Key_Right, [&] { return bucket->x() > startX + 40; });
    const qreal stoppedX = bucket->x();
    QVERIFY(waitForGameTicks(scene, 6));
    QCOMPARE(bucket->x(), stoppedX);
    // A drop over the bucket's rim is caught; one beside it falls to the ground and is missed.
    QQuickItem *drops = m_sample.item("drops");
    const auto allLanded = [&] {
        for (QQuickItem *drop : drops->childItems()) {
            if (!drop->property("done").toBool())
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(allLanded(), 20000);
    const int score = scene->property("score").toInt();
    const int missed = scene->property("missed").toInt();
    const auto newDrop = [&]() -> QQuickItem * {
        QMetaObject::invokeMethod(scene, "spawnDrop");
        for (QQuickItem *drop : drops->childItems()) {
            if (!drop->property("done").toBool())
                return drop;
        }
        return nullptr;
    };
    QQuickItem *drop = newDrop();
    QVERIFY(drop);
    drop->setX(bucket->x() + bucket->width() / 2);
    QTRY_COMPARE_WITH_TIMEOUT(scene->property("score").toInt(), score + 1, 20000);
    QCOMPARE(scene->property("missed").toInt(), missed);
    drop = newDrop();
    QVERIFY(drop);
    drop->setX(bucket->x() > 200 ? 20 : 440);
    QTRY_COMPARE_WITH_TIMEOUT(scene->property("missed").toInt(), missed + 1, 20000);
    QCOMPARE(scene->property("score").toInt(), score + 1);

    // A round over with a new best keeps it for the next start.
    scene->setProperty("score", 7);
    QMetaObject::invokeMethod(scene, "endRound");
    QVERIFY(!scene->property("playing").toBool());
    m_sample.stop();
    QVERIFY(m_sample.start(QStringLiteral("demos/RainCatcher/qml/RainCatcherMain.qml")));
    QObject *settings = m_sample.window()->property("settings").value<QObject *>();
    QTRY_COMPARE(settings->property("maximumHighscore").toInt(), 7);
}

void tst_CatalogSamples::brickBreakerServesAndBreaksBricks()
{
    QVERIFY(m_sample.start(QStringLiteral("demos/BrickBreaker/qml/BrickBreakerMain.qml")));
    QQuickItem *scene = m_sample.item("scene");
    QQuickItem *paddle = m_sample.item("paddle");
    QQuickItem *ball = m_sample.item("ball");
    const int bricks = scene->property("bricksLeft").toInt();
    QCOMPARE(bricks, 30);

    // Before the serve the ball rides on the paddle.
    const qreal startX = paddle->x();
    holdKey(Qt::Key_Left, [&] { return paddle->x() < startX - 30; });
    QCOMPARE(ball->x() + ball->width() / 2, paddle->x() + paddle->width() / 2);

    const qreal restingY = ball->y();
    QTest::keyClick(m_sample.window(), Qt::Key_Space);
    QVERIFY(scene->property("served").toBool());
    QTRY_VERIFY(ball->y() < restingY - 20);
    // Straight up from the paddle the ball reaches the wall within a couple of seconds.
    QTRY_VERIFY_WITH_TIMEOUT(scene->property("bricksLeft").toInt() < bricks, 4000);
    QVERIFY(scene->property("score").toInt() >= 10);

    QTest::keyClick(m_sample.window(), Qt::Key_P);
    const qreal pausedY = ball->y();
    QVERIFY(waitForGameTicks(scene, 6));
    QCOMPARE(ball->y(), pausedY);

    // A ball past the paddle reaches the floor's sensor: one ball less, and the next rides on the paddle.
    QTest::keyClick(m_sample.window(), Qt::Key_P);
    ball->setY(paddle->y() + paddle->height() + 2);
    ball->property("body").value<QObject *>()->setProperty("linearVelocity", QPointF(0, 200));
    QTRY_COMPARE(scene->property("balls").toInt(), 2);
    QVERIFY(!scene->property("served").toBool());
    QTRY_COMPARE(ball->y() + ball->height(), paddle->y());
}

void tst_CatalogSamples::taskListKeepsTasks()
{
    QVERIFY(m_sample.start(QStringLiteral("appdemos/TaskList/qml/TaskListMain.qml")));
    QQuickItem *list = m_sample.item("taskList");
    QCOMPARE(list->property("count").toInt(), 0);
    m_sample.typeText(QStringLiteral("Water the plants"));
    QTest::keyClick(m_sample.window(), Qt::Key_Return);
    m_sample.typeText(QStringLiteral("Call the sound designer"));
    QTest::keyClick(m_sample.window(), Qt::Key_Return);
    // An empty line adds nothing.
    QTest::keyClick(m_sample.window(), Qt::Key_Return);
    QCOMPARE(list->property("count").toInt(), 2);
    QCOMPARE(m_sample.window()->property("openTasks").toInt(), 2);

    m_sample.stop();
    QVERIFY(m_sample.start(QStringLiteral("appdemos/TaskList/qml/TaskListMain.qml")));
    QCOMPARE(m_sample.item("taskList")->property("count").toInt(), 2);
    QCOMPARE(m_sample.window()->property("openTasks").toInt(), 2);
}

// The Theme singleton is shared by every app of the process, which is why the
// launcher resets it before each app.
void tst_CatalogSamples::themeFollowsAndResets()
{
    QVERIFY(m_sample.start(QStringLiteral("appexamples/theme/Main.qml")));
    QQuickItem *header = m_sample.item("header");
    QCOMPARE(header->property("color").value<QColor>(), QColor(QStringLiteral("#01a3d4")));
    QQuickItem *tint = m_sample.item("tint2");
    QVERIFY(tint);
    QTest::mouseClick(m_sample.window(), Qt::LeftButton, Qt::NoModifier, centreInWindow(tint));
    QCOMPARE(header->property("color").value<QColor>(), QColor(QStringLiteral("#e63946")));

    QQuickItem *reset = m_sample.item("resetButton");
    QTest::mouseClick(m_sample.window(), Qt::LeftButton, Qt::NoModifier, centreInWindow(reset));
    QCOMPARE(header->property("color").value<QColor>(), QColor(QStringLiteral("#01a3d4")));
}

void tst_CatalogSamples::notesFindsByWordAndTag()
{
    const QString notes = QStringLiteral("appdemos/Notes/qml/NotesMain.qml");
    QVERIFY(m_sample.start(notes));
    // The first start brings a few notes that explain the app.
    const int welcome = m_sample.item("noteList")->property("count").toInt();
    QVERIFY(welcome > 0);

    m_sample.click("newButton");
    m_sample.typeInto("titleField", QStringLiteral("Garden plan"));
    m_sample.typeInto("tagsField", QStringLiteral("home, Outdoor"));
    m_sample.typeInto("bodyArea", QStringLiteral("Tomatoes and basil by the fence"));
    m_sample.click("saveButton");
    QCOMPARE(m_sample.item("noteList")->property("count").toInt(), welcome + 1);
    // Leaving a note for another keeps what was typed into it, unsaved.
    m_sample.typeInto("bodyArea", QStringLiteral("Tomatoes and basil by the fence, mint in pots"));
    m_sample.click("newButton");

    m_sample.stop();
    QVERIFY(m_sample.start(notes));
    QCOMPARE(m_sample.item("noteList")->property("count").toInt(), welcome + 1);
    // A word's beginning finds it, in any case; quotes and operators are just text.
    const QList<QPair<QString, int>> searches{{QStringLiteral("tomat"), 1}, {QStringLiteral("BASIL fence"), 1},
                                              {QStringLiteral("outdoor"), 1}, {QStringLiteral("basil lava"), 0},
                                              {QStringLiteral("\"basil OR ("), 0}};
    for (const auto &search : searches) {
        m_sample.typeInto("searchField", search.first);
        QVERIFY2(m_sample.item("noteList")->property("count").toInt() == search.second, qPrintable(search.first));
    }
    m_sample.typeInto("searchField", QString());
    QCOMPARE(m_sample.item("noteList")->property("count").toInt(), welcome + 1);

    // Tags are kept in lower case; choosing one shows its notes only.
    m_sample.click("tag_outdoor");
    QCOMPARE(m_sample.item("noteList")->property("count").toInt(), 1);
    m_sample.click("note_0");
    QCOMPARE(m_sample.item("titleField")->property("text").toString(), QStringLiteral("Garden plan"));
    QCOMPARE(m_sample.item("tagsField")->property("text").toString(), QStringLiteral("home, outdoor"));
    QCOMPARE(m_sample.item("bodyArea")->property("text").toString(), QStringLiteral("Tomatoes and basil by the fence, mint in pots"));
    // Deleting its last note takes the tag away and shows all notes again.
    m_sample.click("deleteButton");
    QTRY_VERIFY(!m_sample.item("tag_outdoor"));
    QCOMPARE(m_sample.item("noteList")->property("count").toInt(), welcome);
}

// The chart's weeks, oldest first; the last is the week ending today.
static QVariantList chartedWeeks(QQuickItem *chart)
{
    return chart->property("weeks").value<QJSValue>().toVariant().toList();
}

void tst_CatalogSamples::habitTrackerChartsCheckIns()
{
    const QString tracker = QStringLiteral("appdemos/HabitTracker/qml/HabitTrackerMain.qml");
    QVERIFY(m_sample.start(tracker));
    QQuickItem *chart = m_sample.item("chart");
    QVariantList weeks = chartedWeeks(chart);
    QCOMPARE(weeks.size(), 8);
    QCOMPARE(weeks.last().toInt(), 0);

    // Today and the two days before for the first habit, and today for the second.
    m_sample.click("day_0_0");
    m_sample.click("day_0_1");
    m_sample.click("day_0_2");
    m_sample.click("day_1_0");
    QCOMPARE(chartedWeeks(chart).last().toInt(), 4);
    QCOMPARE(m_sample.item("streak_0")->property("text").toString(), QStringLiteral("3 days"));
    // A second click takes a day back.
    m_sample.click("day_1_0");
    QCOMPARE(chartedWeeks(chart).last().toInt(), 3);

    m_sample.stop();
    QVERIFY(m_sample.start(tracker));
    weeks = chartedWeeks(m_sample.item("chart"));
    QCOMPARE(weeks.last().toInt(), 3);
    QCOMPARE(weeks.at(6).toInt(), 0);
    QCOMPARE(m_sample.item("streak_0")->property("text").toString(), QStringLiteral("3 days"));
    QCOMPARE(m_sample.item("streak_1")->property("text").toString(), QStringLiteral("0 days"));

    // A week on, the same check-ins are last week's.
    m_sample.window()->setProperty("today", m_sample.window()->property("today").toDateTime().addDays(7));
    weeks = chartedWeeks(m_sample.item("chart"));
    QCOMPARE(weeks.last().toInt(), 0);
    QCOMPARE(weeks.at(6).toInt(), 3);
    QCOMPARE(m_sample.item("streak_0")->property("text").toString(), QStringLiteral("0 days"));
}

void tst_CatalogSamples::activate(QQuickWindow *window)
{
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Joins the chat in the driven window.
void tst_CatalogSamples::joinChat(const QString &name, quint16 port)
{
    m_sample.typeInto("nameField", name);
    m_sample.typeInto("portField", QString::number(port));
    m_sample.click("joinButton");
    QTRY_VERIFY(m_sample.window()->property("joined").toBool());
}

static quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// Message `index` of a chat window's list, as the list shows it.
static QJSValue chatMessage(QQuickWindow *window, int index)
{
    QObject *model = findItem(window->contentItem(), QStringLiteral("messageList"))->property("model").value<QObject *>();
    QJSValue message;
    QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(QJSValue, message), Q_ARG(int, index));
    return message;
}

// A chat window's list as "name: text" lines, joins as "name joined".
static QStringList chatLines(QQuickWindow *window)
{
    QStringList lines;
    const int count = findItem(window->contentItem(), QStringLiteral("messageList"))->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        const QJSValue message = chatMessage(window, i);
        const QString from = message.property(QStringLiteral("from")).toString();
        lines.append(message.property(QStringLiteral("type")).toString() == QLatin1String("join")
                         ? from + QStringLiteral(" joined")
                         : from + QStringLiteral(": ") + message.property(QStringLiteral("text")).toString());
    }
    return lines;
}

void tst_CatalogSamples::chatWindowsTalk()
{
    const QString chat = QStringLiteral("appdemos/Chat/qml/ChatMain.qml");
    const quint16 port = freePort();
    QVERIFY(port != 0);
    QVERIFY(m_sample.start(chat));
    joinChat(QStringLiteral("Ana"), port);
    QVERIFY(m_sample.window()->property("hosting").toBool());
    std::unique_ptr<QQuickWindow> ana = m_sample.startAnother(chat);
    QVERIFY(m_sample.window());
    activate(m_sample.window());
    joinChat(QStringLiteral("Ben"), port);
    QVERIFY(!m_sample.window()->property("hosting").toBool());
    QTRY_COMPARE(ana->property("guests").value<QJSValue>().property("length").toInt(), 2);

    // Ben's message reaches both windows, as his own in his.
    m_sample.typeInto("messageField", QStringLiteral("Hello Ana"));
    QTest::keyClick(m_sample.window(), Qt::Key_Return);
    QTRY_COMPARE(chatLines(ana.get()), QStringList({"Ana joined", "Ben joined", "Ben: Hello Ana"}));
    QCOMPARE(chatMessage(ana.get(), 2).property(QStringLiteral("mine")).toBool(), false);
    QTRY_COMPARE(chatLines(m_sample.window()), QStringList({"Ben joined", "Ben: Hello Ana"}));
    QCOMPARE(chatMessage(m_sample.window(), 1).property(QStringLiteral("mine")).toBool(), true);

    // What is not a chat message is dropped by the host; markup is shown as text.
    QWebSocket outsider;
    outsider.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
    QTRY_COMPARE(outsider.state(), QAbstractSocket::ConnectedState);
    for (const char *text : {"not json", "[1, 2]", R"({"type": "message", "from": "Eve", "text": "no sender"})",
                             R"({"type": "shout", "from": "Eve", "sender": "e", "text": "hi"})"})
        outsider.sendTextMessage(QString::fromLatin1(text));
    outsider.sendTextMessage(QStringLiteral(R"({"type": "message", "from": "Eve", "sender": "e", "text": "<b>hi</b>", "extra": 1})"));
    QTRY_COMPARE(chatLines(ana.get()).size(), 4);
    QCOMPARE(chatLines(ana.get()).last(), QStringLiteral("Eve: <b>hi</b>"));
    outsider.close();

    // With the host gone, Ben joins again and hosts from then on.
    ana.reset();
    QTRY_VERIFY(!m_sample.window()->property("joined").toBool());
    m_sample.click("joinButton");
    QTRY_VERIFY(m_sample.window()->property("joined").toBool());
    QVERIFY(m_sample.window()->property("hosting").toBool());
}

void tst_CatalogSamples::photoViewerOpensAFolderAndZooms()
{
    const QString viewer = QStringLiteral("appdemos/PhotoViewer/qml/PhotoViewerMain.qml");
    QVERIFY(m_sample.start(viewer));
    // The first start shows the kit's own pictures.
    QTRY_COMPARE(m_sample.window()->property("pictureCount").toInt(), 6);

    // A name as people give them, which its URL has to escape.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/Summer 2026 #1 XXXXXX"));
    QVERIFY(folder.isValid());
    const QString pictures = QStringLiteral(NIMBO_SOURCE_DIR "/samples/appdemos/PhotoViewer/pictures/");
    QVERIFY(QFile::copy(pictures + QStringLiteral("dunes.png"), folder.filePath(QStringLiteral("b.png"))));
    QVERIFY(QFile::copy(pictures + QStringLiteral("forest.png"), folder.filePath(QStringLiteral("A.PNG"))));
    QFile notAPicture(folder.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.close();
    QFile broken(folder.filePath(QStringLiteral("broken.png")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    // The dialog opens from the tool bar and is answered with the folder.
    m_sample.click("openFolderButton");
    QObject *dialog = m_sample.window()->findChild<QObject *>(QStringLiteral("folderDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("visible").toBool());
    dialog->setProperty("folder", QUrl::fromLocalFile(folder.path()));
    // Qt reports a file it cannot decode, for its thumbnail and then for the big view.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Error decoding.*broken\\.png")));
    QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
    QTRY_COMPARE(m_sample.window()->property("pictureCount").toInt(), 3);
    QCOMPARE(m_sample.window()->property("currentName").toString(), QStringLiteral("A.PNG"));
    // With no window manager on the test display, the closed dialog does not hand the keyboard back by itself.
    activate(m_sample.window());
    const auto loaded = [](QQuickItem *image) { return image && image->property("status").toInt() == 1; };
    // Thumbnails come with the list's next layout.
    const auto thumbnail = [&](const char *name) {
        QQuickItem *delegate = m_sample.item(name);
        return delegate ? findItem(delegate, QStringLiteral("thumbnailImage")) : nullptr;
    };
    QTRY_VERIFY(loaded(thumbnail("thumbnail_1")));
    QTRY_VERIFY(thumbnail("thumbnail_2") && thumbnail("thumbnail_2")->property("status").toInt() == 3);
    QQuickItem *photo = m_sample.item("photo");
    QTRY_VERIFY(loaded(photo));

    // Zooming keeps the picture's point under the wheel where it was.
    QQuickItem *view = m_sample.item("photoView");
    const qreal fittedWidth = photo->width();
    m_sample.click("zoomInButton");
    QCOMPARE(view->property("zoom").toReal(), 1.5);
    QCOMPARE(photo->width(), fittedWidth * 1.5);
    const QPointF under = view->mapToItem(photo, QPointF(100, 80));
    const QPointF wheelAt = view->mapToScene(QPointF(100, 80));
    QWheelEvent wheel(wheelAt, m_sample.window()->mapToGlobal(wheelAt.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(m_sample.window(), &wheel);
    QCOMPARE(view->property("zoom").toReal(), 1.5 * 1.25);
    const QPointF nowUnder = view->mapToItem(photo, QPointF(100, 80));
    QVERIFY2(qAbs(nowUnder.x() - under.x() * 1.25) < 1 && qAbs(nowUnder.y() - under.y() * 1.25) < 1,
             qPrintable(QStringLiteral("%1, %2").arg(nowUnder.x()).arg(nowUnder.y())));

    // Dragging pans.
    const qreal panX = view->property("contentX").toReal();
    const QPoint from = centreInWindow(view);
    QTest::mousePress(m_sample.window(), Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(m_sample.window(), from - QPoint(step * 15, step * 5), 16);
    QTest::mouseRelease(m_sample.window(), Qt::LeftButton, Qt::NoModifier, from - QPoint(150, 50), 16);
    QTRY_VERIFY(view->property("contentX").toReal() > panX + 60);
    m_sample.click("fitButton");
    QCOMPARE(view->property("zoom").toReal(), 1.0);
    QCOMPARE(photo->width(), fittedWidth);
    QTest::keyClick(m_sample.window(), Qt::Key_Right);
    QCOMPARE(m_sample.window()->property("currentName").toString(), QStringLiteral("b.png"));
    // A file that only looks like a picture says so.
    QVERIFY(!m_sample.item("unreadableLabel")->isVisible());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Error decoding.*broken\\.png")));
    QTest::keyClick(m_sample.window(), Qt::Key_Right);
    QCOMPARE(m_sample.window()->property("currentName").toString(), QStringLiteral("broken.png"));
    QTRY_VERIFY(m_sample.item("unreadableLabel")->isVisible());

    // The folder is kept for the next start while it is there.
    m_sample.stop();
    QVERIFY(m_sample.start(viewer));
    QTRY_COMPARE(m_sample.window()->property("pictureCount").toInt(), 3);
    m_sample.stop();
    QVERIFY(folder.remove());
    QVERIFY(m_sample.start(viewer));
    QTRY_COMPARE(m_sample.window()->property("pictureCount").toInt(), 6);
}

// Units per screen: the Resolution menu's devices at their own density, this
// screen at the desktop's.
void tst_CatalogSamples::recipeBoxFitsPhoneTabletAndDesktop()
{
    const QString app = QStringLiteral("appdemos/RecipeBox/qml/RecipeBoxMain.qml");
    QVERIFY(m_sample.start(app));
    const qreal screenDpi = m_sample.engine()->rootContext()->contextProperty(QStringLiteral("screenDpi")).toReal();
    const auto panes = [&] {
        QString shown;
        for (const char *pane : {"recipeList", "recipePane", "stepsPane"})
            shown += m_sample.item(pane)->isVisible() ? QLatin1Char('+') : QLatin1Char('-');
        return shown;
    };
    const auto unitIs = [&](qreal pixelsPerUnit) {
        return qAbs(m_sample.item("header")->height() - 56 * pixelsPerUnit) < 0.01;
    };
    QCOMPARE(m_sample.window()->property("formFactor").toString(), QStringLiteral("desktop"));
    QCOMPARE(panes(), QStringLiteral("+++"));
    QTRY_VERIFY(unitIs(screenDpi / 96));

    struct Screen {
        int entry;
        QSize size;
        const char *formFactor;
        const char *panes;
        qreal dpi;
    };
    const Screen screens[] = {{1, QSize(960, 640), "phone", "+--", 326}, {7, QSize(1024, 768), "tablet", "++-", 132},
                              {6, QSize(1920, 1080), "phone", "+--", 445}, {8, QSize(1280, 800), "tablet", "++-", 216}};
    for (const Screen &screen : screens) {
        // Ctrl and the entry's number choose it from the Resolution menu.
        QTest::keyClick(m_sample.window(), Qt::Key(Qt::Key_0 + screen.entry), Qt::ControlModifier);
        QTRY_COMPARE(m_sample.window()->size(), screen.size);
        // The window's content and its layouts take their new sizes at the next frame.
        QTRY_COMPARE(m_sample.window()->property("formFactor").toString(), QString::fromLatin1(screen.formFactor));
        QTRY_COMPARE(panes(), QString::fromLatin1(screen.panes));
        QTRY_VERIFY2(unitIs(screen.dpi / 160), qPrintable(QString::number(m_sample.item("header")->height())));
    }

    // On a phone the recipe takes the whole window, and Back returns to the list.
    QTest::keyClick(m_sample.window(), Qt::Key_1, Qt::ControlModifier);
    QTRY_COMPARE(m_sample.window()->property("formFactor").toString(), QStringLiteral("phone"));
    m_sample.click("recipe_1");
    QCOMPARE(panes(), QStringLiteral("-+-"));
    QVERIFY(m_sample.item("stepsInRecipe")->property("item").value<QObject *>());
    m_sample.click("backButton");
    QCOMPARE(panes(), QStringLiteral("+--"));
    // A size of no device is this screen again.
    m_sample.window()->resize(1000, 700);
    QTRY_COMPARE(m_sample.window()->property("formFactor").toString(), QStringLiteral("desktop"));
    QTRY_VERIFY(unitIs(screenDpi / 96));

    // The look is the Theme's, and it is kept for the next start.
    m_sample.click("appearanceButton");
    m_sample.click("darkModeBox");
    m_sample.click("tint2");
    QCOMPARE(m_sample.item("header")->property("color").value<QColor>(), QColor(QStringLiteral("#e63946")));
    QCOMPARE(m_sample.window()->property("color").value<QColor>(), QColor(QStringLiteral("#16181d")));
    m_sample.stop();
    QVERIFY(m_sample.start(app));
    QCOMPARE(m_sample.item("header")->property("color").value<QColor>(), QColor(QStringLiteral("#e63946")));
    QCOMPARE(m_sample.window()->property("color").value<QColor>(), QColor(QStringLiteral("#16181d")));
}

QTEST_MAIN(tst_CatalogSamples)
#include "tst_catalogsamples.moc"
