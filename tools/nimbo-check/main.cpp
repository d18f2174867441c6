// The catalogue's health check: starts every sample the Sample Launcher can
// launch, the way the launcher does, and fails when one reports a QML error
// or warning, crashes, draws nothing or loses a body out of its world.
//
//   nimbo-check [--jobs N] [--seconds S] [--pictures FOLDER] [FILE.qml ...]
//
// Without files it checks the launcher's catalogue. Pictures of the samples
// go to FOLDER, named after each sample's folder: NAME-start.png as it
// opens, NAME.png at the end of its run. Exit status 0 when everything is
// healthy. --list-pictures names the picture files the catalogue shows.
#include "cataloguereader.h"
#include "checkrunner.h"
#include "launcherengine.h"
#include "nbapplication.h"
#include "samplerun.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QScopedPointer>
#include <QTextStream>
#include <QThread>

namespace {

// The child's part: one sample, findings on standard output.
int runOne(const QUrl &mainFile, double seconds, const QString &picture)
{
    NBApplication nimbo;
    QStringList findings;
    {
        QQmlApplicationEngine engine;
        prepareLauncherEngine(&engine);
        nimbo.initialize(&engine);
        findings = SampleRun(&engine, mainFile, seconds).run(picture);
    }
    QTextStream out(stdout);
    for (const QString &finding : findings)
        out << finding.simplified() << "\n";
    return findings.isEmpty() ? 0 : 1;
}

QList<LaunchableSample> samplesFromFiles(const QStringList &files)
{
    QList<LaunchableSample> samples;
    for (const QString &file : files) {
        // A sample's Main.qml is named by its folder, as in the catalogue.
        const QFileInfo info(file);
        const QString picture = info.completeBaseName() == QLatin1String("Main")
            ? CatalogueReader::pictureNameFor(info.absolutePath())
            : info.completeBaseName().toLower() + QStringLiteral(".png");
        samples.append({info.fileName(), QUrl::fromLocalFile(info.absoluteFilePath()), picture});
    }
    return samples;
}

// Reads the launcher's catalogue, as the launcher creates it.
template <typename Read>
bool readCatalogue(const Read &read)
{
    NBApplication nimbo;
    QQmlApplicationEngine engine;
    prepareLauncherEngine(&engine);
    nimbo.initialize(&engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/LauncherData.qml")));
    QScopedPointer<QObject> catalogue(component.create());
    if (!catalogue) {
        QTextStream(stderr) << "nimbo-check: " << component.errorString() << "\n";
        return false;
    }
    read(catalogue.data());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Checks that every sample of the Sample Launcher runs cleanly."));
    parser.addHelpOption();
    const QCommandLineOption jobs(QStringLiteral("jobs"), QStringLiteral("Samples checked side by side."),
                                  QStringLiteral("N"), QString::number(qBound(1, QThread::idealThreadCount(), 4)));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Seconds each sample runs."),
                                     QStringLiteral("S"), QStringLiteral("4"));
    const QCommandLineOption pictures(QStringLiteral("pictures"), QStringLiteral("Folder for the samples' pictures."),
                                      QStringLiteral("FOLDER"));
    const QCommandLineOption runOneOption(QStringLiteral("run-one"), QStringLiteral("Internal: checks one sample in this process."),
                                          QStringLiteral("URL"));
    const QCommandLineOption picture(QStringLiteral("picture"), QStringLiteral("Internal: the picture file of --run-one."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption listPictures(QStringLiteral("list-pictures"),
                                          QStringLiteral("Lists the files of the pictures the catalogue shows, and checks nothing."));
    parser.addOptions({jobs, seconds, pictures, runOneOption, picture, listPictures});
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Main QML files to check instead of the catalogue."),
                                 QStringLiteral("[FILE.qml ...]"));
    parser.process(app);

    const double runSeconds = qMax(1.0, parser.value(seconds).toDouble());
    if (parser.isSet(runOneOption))
        return runOne(QUrl(parser.value(runOneOption)), runSeconds, parser.value(picture));

    if (parser.isSet(listPictures)) {
        const bool read = readCatalogue([](const QObject *catalogue) {
            QTextStream out(stdout);
            for (const QUrl &url : CatalogueReader::pictures(catalogue))
                out << (url.isLocalFile() ? url.toLocalFile() : url.toString()) << "\n";
        });
        return read ? 0 : 2;
    }

    QList<LaunchableSample> samples;
    if (!parser.positionalArguments().isEmpty()) {
        samples = samplesFromFiles(parser.positionalArguments());
    } else {
        if (!readCatalogue([&samples](const QObject *catalogue) { samples = CatalogueReader::launchableSamples(catalogue); }))
            return 2;
        if (samples.isEmpty()) {
            QTextStream(stderr) << "nimbo-check: the catalogue lists no launchable sample\n";
            return 2;
        }
    }

    CheckRunner::Options options;
    options.jobs = parser.value(jobs).toInt();
    options.seconds = runSeconds;
    options.picturesFolder = parser.value(pictures);
    return CheckRunner(options).check(samples) ? 0 : 1;
}
