#ifndef CHECKRUNNER_H
#define CHECKRUNNER_H

#include "cataloguereader.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QProcess;

// Checks samples side by side, each in a child process of its own (so a
// crash is a finding, not the end of the check), and prints one line per
// sample with its findings below. Each worker gets a display of its own
// when Xvfb is at hand, so that windows never compete for the keyboard
// focus; otherwise the samples run one after the other on this display.
class CheckRunner
{
public:
    struct Options {
        int jobs = 1;
        double seconds = 4;       // of frames per sample
        QString picturesFolder;   // empty: no pictures
    };

    explicit CheckRunner(const Options &options) : m_options(options) {}
    ~CheckRunner();

    // True when every sample is healthy.
    bool check(const QList<LaunchableSample> &samples);

private:
    struct Worker {
        QString display;      // empty: this process's display
        QProcess *server = nullptr;
        QProcess *child = nullptr;
        int sample = -1;
    };

    bool startDisplays();
    void stopDisplays();
    void startNext(Worker &worker);
    // Returns true when the sample was healthy.
    bool report(Worker &worker);

    Options m_options;
    QList<LaunchableSample> m_samples;
    QList<Worker> m_workers;
    QTemporaryDir m_homes;
    int m_next = 0;
};

#endif // CHECKRUNNER_H
