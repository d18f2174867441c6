#ifndef SPRITEFRAMEINFO_H
#define SPRITEFRAMEINFO_H

#include <QRect>
#include <QSize>

// One frame of a texture-packer atlas. All values in sheet pixels.
struct SpriteFrameInfo
{
    // Where the frame lies in the sheet. For a rotated frame these are the
    // unrotated width and height: the area it covers is height wide and
    // width high.
    QRect frame{0, 0, 0, 0};
    // Stored turned by 90 degrees clockwise in the sheet.
    bool rotated = false;
    bool trimmed = false;
    // Where the trimmed frame lies inside the full, untrimmed picture.
    QRect spriteSourceSize{0, 0, 0, 0};
    // The full, untrimmed picture; (-1, -1) for a frame the sheet lacks.
    QSize sourceSize{-1, -1};

    bool isMissing() const { return sourceSize.width() < 0; }
    // The area the frame covers in the sheet.
    QRect sheetArea() const { return rotated ? QRect(frame.topLeft(), frame.size().transposed()) : frame; }
};

#endif // SPRITEFRAMEINFO_H
