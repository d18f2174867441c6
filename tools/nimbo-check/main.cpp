// The catalogue's health check: starts every sample the Sample Launcher can
// launch, the way the launcher does, and fails when one reports a QML error
// or warning, crashes, draws nothing or loses a body out of its world.
//
//   nimbo-check [--jobs N] [--seconds S] [--pictures FOLDER] [FILE.qml ...]
//
// Without files it checks the launcher's catalogue. Pictures of the samples,
// as they look at the end of their run, go to FOLDER, named after each
// sample's folder. Exit status 0 when everything is healthy.
#include "cataloguereader.h"
#include "checkrunner.h"
#include "launcherengine.h"
#include "nbapplication.h"
#include "samplerun.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QQmlApplicationEngine>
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

QList<LaunchableSample> samplesFromCatalogue(QString &error)
{
    NBApplication nimbo;
    QQmlApplicationEngine engine;
    prepareLauncherEngine(&engine);
    nimbo.initialize(&engine);
    CatalogueReader reader(&engine);
    const QList<LaunchableSample> samples = reader.launchableSamples();
    error = reader.errorString();
    return samples;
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
    parser.addOptions({jobs, seconds, pictures, runOneOption, picture});
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Main QML files to check instead of the catalogue."),
                                 QStringLiteral("[FILE.qml ...]"));
    parser.process(app);

    const double runSeconds = qMax(1.0, parser.value(seconds).toDouble());
    if (parser.isSet(runOneOption))
        return runOne(QUrl(parser.value(runOneOption)), runSeconds, parser.value(picture));

    QList<LaunchableSample> samples;
    if (!parser.positionalArguments().isEmpty()) {
        samples = samplesFromFiles(parser.positionalArguments());
    } else {
        QString error;
        samples = samplesFromCatalogue(error);
        if (samples.isEmpty()) {
            QTextStream(stderr) << "nimbo-check: " << error << "\n";
            return 2;
        }
    }

    CheckRunner::Options options;
    options.jobs = parser.value(jobs).toInt();
    options.seconds = runSeconds;
    options.picturesFolder = parser.value(pictures);
    return CheckRunner(options).check(samples) ? 0 : 1;
}
