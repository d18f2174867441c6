/*
 * Runs a QML client and a C++ echo server in one process, sharing one event loop. The client sends
 * a greeting once its status turns to Open, the server returns it with a prefix, and the reply
 * ends up in a property that the test polls.
 */
#include "nbapplication.h"
#include "system.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtTest>

// The WebSocket type that `import Nimbo 2.0` brings, against a real echo
// server on loopback.
class tst_WebSocket : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void talksToAServer();
};

void tst_WebSocket::initTestCase()
{
    // No project configuration in a test's folder; it is looked for once.
    QTest::ignoreMessage(QtWarningMsg, "WARNING: cant find config.json file");
    // This lookup provokes the warning, so the expectation has to be registered first; a warning
    // that does not come fails the test as well.
    QVERIFY(!System::getConfigValue("title").isValid());
}

void tst_WebSocket::talksToAServer()
{
    QWebSocketServer server(QStringLiteral("echo"), QWebSocketServer::NonSecureMode);
    // No port is given, so the system picks a free one and the url below asks for it.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    connect(&server, &QWebSocketServer::newConnection, this, [&server] {
        QWebSocket *peer = server.nextPendingConnection();
        connect(peer, &QWebSocket::textMessageReceived, peer,
                [peer](const QString &message) { peer->sendTextMessage("echo: " + message); });
    });

    NBApplication nimbo;
    QQmlApplicationEngine engine;
    nimbo.initialize(&engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.5\nimport Nimbo 2.0\n"
                      "WebSocket {\n"
                      "  property string answer\n"
                      "  active: true\n"
                      "  onStatusChanged: if (status === WebSocket.Open) sendTextMessage('hello')\n"
                      "  onTextMessageReceived: answer = message\n"
                      "}\n",
                      QUrl());
    // Creation is held open so that the url, known at run time, is set before the component
    // completes.
    QScopedPointer<QObject> socket(component.beginCreate(engine.rootContext()));
    QVERIFY2(socket, qPrintable(component.errorString()));
    socket->setProperty("url", QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort())));
    component.completeCreate();

    QTRY_COMPARE(socket->property("answer").toString(), QStringLiteral("echo: hello"));
}

QTEST_MAIN(tst_WebSocket)
#include "tst_websocket.moc"
