// Starts the engine in the working directory and prints, as one JSON object,
// what the bootstrap made of the project configuration.
//   bootstrap_probe [--main FILE] [KEY...]
#include "nbapplication.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    NBApplication nimbo;
    QQmlApplicationEngine engine;
    // Must come before the lookup of "system" below, since this call publishes that context
    // property.
    nimbo.initialize(&engine);

    QStringList arguments = app.arguments().mid(1);
    // "--main a.qml title" sets the main file and leaves "title" as the only key. A lone "--main"
    // fails the size test and is looked up as a key.
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--main")) {
        nimbo.setMainQmlFileName(arguments.at(1));
        arguments = arguments.mid(2);
    }

    QObject *system = engine.rootContext()->contextProperty("system").value<QObject *>();
    QJsonObject values;
    for (const QString &key : qAsConst(arguments)) {
        QVariant value;
        // Called by name through the meta-object, as QML would. If the call fails, value stays
        // invalid and is reported like an unknown key.
        QMetaObject::invokeMethod(system, "getConfigValue", Q_RETURN_ARG(QVariant, value),
                                  Q_ARG(QString, key));
        // The marker keeps a key without a value apart from one whose value is empty. A key given
        // twice yields one entry.
        values.insert(key, value.isValid() ? QJsonValue::fromVariant(value) : QJsonValue("<invalid>"));
    }

    const QJsonObject report{
        {"applicationName", QCoreApplication::applicationName()},
        {"organizationDomain", QCoreApplication::organizationDomain()},
        {"applicationVersion", QCoreApplication::applicationVersion()},
        {"appIdentifier", system->property("appIdentifier").toString()},
        {"appVersionCode", system->property("appVersionCode").toInt()},
        {"screenOrientation", system->property("screenOrientation").toInt()},
        {"publishBuild", system->property("publishBuild").toBool()},
        {"values", values},
    };
    // The temporary stream flushes when it is destroyed at the end of this statement.
    QTextStream(stdout) << QJsonDocument(report).toJson(QJsonDocument::Compact) << '\n';
    return 0;
}
