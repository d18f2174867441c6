/*
 * Builds the sprite tests' input on disk: a sheet image with the atlas that describes it, or any
 * text file. Both helpers create the folder first, since QFile does not, and return the written
 * path for the caller to load.
 */
#ifndef SPRITETEST_H
#define SPRITETEST_H

#include "testengine.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QQmlContext>
#include <QtTest>

// A frame as an atlas file describes it, all in sheet pixels.
struct TestFrame
{
    QString name;
    QRect frame;
    // Written as it stands: writeSheet() does not swap the sides of a rotated frame.
    bool rotated = false;
    QRect spriteSourceSize; // empty: untrimmed
    QSize sourceSize;       // empty: the frame's size
};

inline QJsonObject jsonRect(const QRect &r)
{
    return QJsonObject{{"x", r.x()}, {"y", r.y()}, {"w", r.width()}, {"h", r.height()}};
}

// Writes `image` and its hash-layout atlas into `folder`; returns the
// atlas file's path.
inline QString writeSheet(const QString &folder, const QImage &image, const QList<TestFrame> &frames,
                          const QString &baseName = QStringLiteral("sheet"))
{
    QDir().mkpath(folder);
    // The atlas names its image without a folder, so the two files must stay side by side. A
    // different baseName lets several sheets share one folder.
    const QString imageName = baseName + QStringLiteral(".png");
    image.save(folder + QLatin1Char('/') + imageName);
    QJsonObject frameObjects;
    for (const TestFrame &f : frames) {
        const bool trimmed = !f.spriteSourceSize.isEmpty();
        const QSize source = f.sourceSize.isEmpty() ? f.frame.size() : f.sourceSize;
        // An untrimmed frame of 12 x 6 is placed at 0,0 with its full size, wherever it lies on
        // the sheet.
        const QRect placed = trimmed ? f.spriteSourceSize : QRect(QPoint(0, 0), f.frame.size());
        // Frames are keyed by name, so a repeated name replaces the earlier frame.
        frameObjects.insert(f.name, QJsonObject{
            {"frame", jsonRect(f.frame)},
            {"rotated", f.rotated},
            {"trimmed", trimmed},
            {"spriteSourceSize", jsonRect(placed)},
            {"sourceSize", QJsonObject{{"w", source.width()}, {"h", source.height()}}}});
    }
    const QJsonObject meta{{"app", "nimbo tests"}, {"version", "1.0"}, {"image", imageName},
                           {"format", "RGBA8888"},
                           {"size", QJsonObject{{"w", image.width()}, {"h", image.height()}}}};
    const QString atlas = folder + QLatin1Char('/') + baseName + QStringLiteral(".json");
    QFile file(atlas);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(QJsonObject{{"frames", frameObjects}, {"meta", meta}}).toJson());
    return atlas;
}

inline QString writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

#endif // SPRITETEST_H
