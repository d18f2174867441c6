#ifndef SPRITESHEETINFO_H
#define SPRITESHEETINFO_H

#include "spriteframeinfo.h"

#include <QHash>
#include <QString>

// One texture-packer atlas file (hash layout): its sheet image and frames.
struct SpriteSheetInfo
{
    QString app;
    QString version;
    // Path of the sheet image, beside the atlas file.
    QString image;
    QString format;
    // Sheet size in pixels.
    int width = -1;
    int height = -1;
    // Logical pixels per sheet pixel, by the atlas file's folder.
    float scale = 1.0f;
    QString smartUpdate;
    QHash<QString, SpriteFrameInfo> frames;

    // The frame, or the empty record of a missing frame.
    SpriteFrameInfo frame(const QString &name) const { return frames.value(name); }
};

#endif // SPRITESHEETINFO_H
