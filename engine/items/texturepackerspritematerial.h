#ifndef TEXTUREPACKERSPRITEMATERIAL_H
#define TEXTUREPACKERSPRITEMATERIAL_H

#include <QPointer>
#include <QSGMaterial>
#include <QSGTexture>

// Cuts the current frame (and the next, to blend) out of the whole sheet
// texture. One per sprite; all share one material type and so one shader.
// Everything a frame change alters is a uniform: the quad never moves, so
// the scene graph never rebuilds its batches for a frame change.
class TexturePackerSpriteMaterial : public QSGMaterial
{
public:
    TexturePackerSpriteMaterial();
    ~TexturePackerSpriteMaterial() override;

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader() const override;
    // Never equal for two sprites: each draws with its own uniforms.
    int compare(const QSGMaterial *other) const override;

    // The sheet texture; not owned.
    QPointer<QSGTexture> texture;
    // The sprite's own filtering, applied each time the shared texture is bound.
    QSGTexture::Filtering filtering = QSGTexture::Linear;
    // Blend weight of the next frame, 0 to 1.
    float progress = 0;
    // Origins of the current and the next frame, as fractions of the sheet.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Size of the current frame's area, as fractions of the sheet.
    float w = 1, h = 1;
    // Where the trimmed frame lies in its untrimmed box, as fractions of the
    // box; all 0 for a frame the sheet lacks, which then draws nothing.
    float trimX = 0, trimY = 0, trimWidth = 1, trimHeight = 1;
    // The current frame is stored turned clockwise.
    bool rotated = false;
};

#endif // TEXTUREPACKERSPRITEMATERIAL_H
