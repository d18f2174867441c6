// Saves a picture of a sample, or of a launcher page, as the catalogue shows
// them; tools/render-art calls it for the catalogue's pictures.
//   nimbo-grab [--size WxH] [--wait MS] [--set NAME=VALUE]... [--click NAME]... FILE.qml PICTURE.png
//   nimbo-grab --launcher [--link LINK] [--wait MS] PICTURE.png
// It needs a display with OpenGL (xvfb-run). Local storage is new for every
// run, so a sample shows its first start and nothing of the user's changes.
#include "launcherengine.h"
#include "nbapplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace {

// Writes the message to stderr and returns 1, so main() can report and leave in one statement with
// `return fail(...)`; its local objects are still destroyed on the way out.
int fail(const QString &message)
{
    QTextStream(stderr) << "nimbo-grab: " << message << "\n";
    return 1;
}

// Runs the event loop until `done` holds, or for `milliseconds` when it never does.
bool runUntil(const std::function<bool()> &done, int milliseconds)
{
    // The condition is tested before the deadline, so one that already holds returns true even
    // with 0 milliseconds.
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Handles pending events for up to 10 ms and then tests `done` again, so a steady stream
        // of events cannot hold off the deadline for long.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The condition never holds, so the event loop is served for the whole time and the false result
// means nothing.
void runFor(int milliseconds)
{
    runUntil([] { return false; }, milliseconds);
}

// Searches breadth first: candidates leave at the front and their children join at the back. Of
// two items with the same name, at depths 2 and 4, the one at depth 2 is returned. The root itself
// can match too.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *candidate = pending.takeFirst();
        if (candidate->objectName() == name)
            return candidate;
        pending.append(candidate->childItems());
    }
    return nullptr;
}

void click(QQuickWindow *window, QQuickItem *item)
{
    // Aims at the item's centre in scene coordinates: an unscaled 100x40 item at (200, 300) is hit
    // at (250, 320).
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The second button argument is the state after the event, so the press carries the left
        // button and the release carries none.
        QMouseEvent event(type, at, at, window->mapToGlobal(at.toPoint()), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // Delivery is synchronous, so the handlers for the press have run before the release is
        // sent.
        QCoreApplication::sendEvent(window, &event);
    }
}

// NAME is a property of the window, or "object.property" one level down.
bool assign(QObject *window, const QString &assignment)
{
    // Only the first "=" separates: "title=a=b" gives the name "title" and the value "a=b".
    const QString name = assignment.section(QLatin1Char('='), 0, 0);
    const QString value = assignment.section(QLatin1Char('='), 1);
    QObject *target = window;
    QString property = name;
    if (name.contains(QLatin1Char('.'))) {
        // Yields null when the property is missing or holds no object; the return below turns that
        // into a failure.
        target = window->property(qPrintable(name.section(QLatin1Char('.'), 0, 0))).value<QObject *>();
        property = name.section(QLatin1Char('.'), 1);
    }
    // Values stay text and Qt converts them to the property's type, so "12" suits an int. The two
    // booleans are converted here because a `var` property would otherwise hold the text "false",
    // which JavaScript counts as true.
    QVariant converted(value);
    if (value == QLatin1String("true") || value == QLatin1String("false"))
        converted = value == QLatin1String("true");
    // setProperty() also returns false for a name the object does not declare, so a misspelt
    // property is reported.
    return target && target->setProperty(qPrintable(property), converted);
}

// The launcher's download invitation is a modal box; decline it, as the
// picture shows the page behind it.
void declineInvitations(QTimer *answerer)
{
    // Polls, because a modal box may hold up the code that opened it; the timer still fires in the
    // event loop the box runs.
    answerer->setInterval(20);
    QObject::connect(answerer, &QTimer::timeout, [] {
        // With no modal widget, or one of another kind, the cast gives null and the tick does
        // nothing.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (QAbstractButton *cancel = box->button(QMessageBox::Cancel))
                cancel->click();
            else
                box->reject();
        }
    });
    answerer->start();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Saves a picture of a sample or of a launcher page."));
    parser.addHelpOption();
    const QCommandLineOption launcherOption(QStringLiteral("launcher"), QStringLiteral("Grab the launcher instead of a sample."));
    const QCommandLineOption linkOption(QStringLiteral("link"), QStringLiteral("Launcher page to open first."), QStringLiteral("LINK"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Window size first."), QStringLiteral("WxH"));
    const QCommandLineOption waitOption(QStringLiteral("wait"), QStringLiteral("Time the game runs before the picture."),
                                        QStringLiteral("MS"), QStringLiteral("1000"));
    const QCommandLineOption setOption(QStringLiteral("set"), QStringLiteral("Set a window property."), QStringLiteral("NAME=VALUE"));
    const QCommandLineOption clickOption(QStringLiteral("click"), QStringLiteral("Click the item of that name."), QStringLiteral("NAME"));
    parser.addOptions({launcherOption, linkOption, sizeOption, waitOption, setOption, clickOption});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The sample's main QML file (not with --launcher)."));
    parser.addPositionalArgument(QStringLiteral("picture"), QStringLiteral("Where the PNG goes."));
    // Ends the process itself on --help or an unknown option.
    parser.process(app);

    const bool launcher = parser.isSet(launcherOption);
    const QStringList positional = parser.positionalArguments();
    // showHelp() exits with code 2, so the code below can rely on one path with --launcher and on
    // two without.
    if (positional.size() != (launcher ? 1 : 2))
        parser.showHelp(2);
    const QString picture = positional.last();

    // Locals are destroyed in reverse order: the engine goes before `nimbo` and the timer, and the
    // storage directory is removed last, when nothing loaded uses it any more.
    QTemporaryDir storage;
    QTimer invitationAnswerer;
    NBApplication nimbo;
    QQmlApplicationEngine engine;
    if (launcher) {
        prepareLauncherEngine(&engine);
        declineInvitations(&invitationAnswerer);
    }
    // Must come before load(), as QML may open its local storage while it is being created.
    engine.setOfflineStoragePath(storage.path());
    nimbo.initialize(&engine);
    nimbo.setMainQmlFileName(launcher ? QStringLiteral("qrc:/qml/SampleLauncherMain.qml")
                                      : QUrl::fromLocalFile(QFileInfo(positional.first()).absoluteFilePath()).toString());
    engine.load(QUrl(nimbo.mainQmlFileName(), QUrl::TolerantMode));
    // A root object that is not a Quick window casts to null and is reported just like a file that
    // failed to load.
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return fail(QStringLiteral("%1 shows no window").arg(nimbo.mainQmlFileName()));
    // Resizing, clicking and grabbing all need a window that is really on screen, so nothing goes
    // on before it is exposed.
    if (!runUntil([window] { return window->isExposed(); }, 10000))
        return fail(QStringLiteral("the window was never shown"));

    if (parser.isSet(sizeOption)) {
        const QStringList size = parser.value(sizeOption).split(QLatin1Char('x'));
        if (size.size() != 2)
            return fail(QStringLiteral("--size takes WIDTHxHEIGHT"));
        window->resize(size.at(0).toInt(), size.at(1).toInt());
        // The items follow once the platform window has taken the size.
        runUntil([window] { return window->contentItem()->size() == QSizeF(window->size()); }, 5000);
    }
    // Properties are set in command line order and before the first click, so the clicked items
    // already see them.
    for (const QString &assignment : parser.values(setOption)) {
        if (!assign(window, assignment))
            return fail(QStringLiteral("cannot set %1").arg(assignment));
    }
    // Each name is looked up after the previous click was delivered, so a click can reach an item
    // that the one before it created in its handler.
    for (const QString &name : parser.values(clickOption)) {
        QQuickItem *item = findItem(window->contentItem(), name);
        if (!item)
            return fail(QStringLiteral("no item named %1").arg(name));
        click(window, item);
    }
    // A QML function takes its arguments as QVariant, hence the argument type here.
    if (launcher && parser.isSet(linkOption))
        QMetaObject::invokeMethod(window, "openLink", Q_ARG(QVariant, parser.value(linkOption)));
    if (launcher) {
        // The picture should show a page at rest, so this waits until `running` is false. The
        // result is ignored: after 5 seconds the grab goes ahead anyway, also when there is no
        // contentView.
        QObject *contentView = window->findChild<QObject *>(QStringLiteral("contentView"));
        runUntil([contentView] { return contentView && !contentView->property("running").toBool(); }, 5000);
    }
    runFor(parser.value(waitOption).toInt());

    // Renders the current scene into an image; the file format then follows from the suffix of the
    // picture's name.
    const QImage image = window->grabWindow();
    if (image.isNull() || !image.save(picture))
        return fail(QStringLiteral("cannot save %1").arg(picture));
    QTextStream(stdout) << "saved " << picture << "\n";
    return 0;
}
