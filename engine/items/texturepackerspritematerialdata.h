#ifndef TEXTUREPACKERSPRITEMATERIALDATA_H
#define TEXTUREPACKERSPRITEMATERIALDATA_H

#include <QSGMaterialShader>

// The shader of TexturePackerSpriteMaterial (OpenGL): the frame's place in
// the sheet reaches it as uniforms, so a frame change moves no vertex.
class TexturePackerSpriteMaterialData : public QSGMaterialShader
{
public:
    TexturePackerSpriteMaterialData();
    ~TexturePackerSpriteMaterialData() override;

    void updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;
    char const *const *attributeNames() const override;

protected:
    void initialize() override;

private:
    int m_matrix = -1;
    int m_opacity = -1;
    int m_animData = -1;
    int m_animPos = -1;
    int m_trim = -1;
    int m_rotated = -1;
};

#endif // TEXTUREPACKERSPRITEMATERIALDATA_H
