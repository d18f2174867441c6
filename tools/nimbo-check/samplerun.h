#ifndef SAMPLERUN_H
#define SAMPLERUN_H

#include <QPointer>
#include <QStringList>
#include <QUrl>

class QImage;
class QQmlApplicationEngine;
class QQuickWindow;

// Runs one sample as the launcher runs it and reports what is wrong with it:
// loaded asynchronously through the launcher's own SampleLoader.qml into its
// own window, given a few seconds of frames and a user's first inputs (a
// click in the middle, the arrow keys, Space), then photographed. Every
// warning logged meanwhile is a finding, and so is a window of one colour
// or a dynamic body that has left its world.
class SampleRun
{
public:
    SampleRun(QQmlApplicationEngine *engine, const QUrl &mainFile, double seconds);

    // The findings; empty for a healthy sample. Saves the pictures to
    // `picturePath` (NAME.png, at the end) and NAME-start.png beside it (as
    // the window opens) when it is not empty.
    QStringList run(const QString &picturePath);

    // A window is blank when one colour covers this share of it or more.
    static constexpr double blankShare = 0.99;
    static double dominantColourShare(const QImage &image);

private:
    QQuickWindow *load(QStringList &findings);
    void play(const QPointer<QQuickWindow> &window);
    static QStringList bodiesOutsideTheirWorld(QQuickWindow *window);

    QQmlApplicationEngine *m_engine;
    QUrl m_mainFile;
    double m_seconds;
};

#endif // SAMPLERUN_H
