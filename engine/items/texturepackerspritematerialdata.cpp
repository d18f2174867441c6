/*
 * Connects the material's values to the sprite shader's uniforms. The renderer calls initialize()
 * once the program is linked, which stores the uniform locations; updateState() then binds the
 * sheet texture and uploads the values of the material about to be drawn.
 */
#include "texturepackerspritematerialdata.h"

#include "texturepackerspritematerial.h"

#include <QOpenGLShaderProgram>

TexturePackerSpriteMaterialData::TexturePackerSpriteMaterialData()
{
    setShaderSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/items/shaders/sprite.vert"));
    setShaderSourceFile(QOpenGLShader::Fragment, QStringLiteral(":/items/shaders/sprite.frag"));
}

TexturePackerSpriteMaterialData::~TexturePackerSpriteMaterialData() = default;

char const *const *TexturePackerSpriteMaterialData::attributeNames() const
{
    // The order must match the vertex layout of the sprite's quad, position first and texture
    // coordinates second; the null ends the list.
    static const char *const names[] = {"vPos", "vTex", nullptr};
    return names;
}

void TexturePackerSpriteMaterialData::initialize()
{
    m_matrix = program()->uniformLocation("qt_Matrix");
    m_opacity = program()->uniformLocation("qt_Opacity");
    m_animData = program()->uniformLocation("animData");
    m_animPos = program()->uniformLocation("animPos");
    m_trim = program()->uniformLocation("trim");
    m_rotated = program()->uniformLocation("rotated");
}

void TexturePackerSpriteMaterialData::updateState(const RenderState &state, QSGMaterial *newMaterial,
                                                  QSGMaterial *oldMaterial)
{
    Q_UNUSED(oldMaterial)
    auto *material = static_cast<TexturePackerSpriteMaterial *>(newMaterial);
    if (!material->texture)
        return;
    // Sprites of one sheet share the texture but not its filtering.
    material->texture->setFiltering(material->filtering);
    material->texture->bind();
    // Uploaded on each call with a texture, because sprites share this program and the last values
    // may be another sprite's.
    program()->setUniformValue(m_opacity, state.opacity());
    program()->setUniformValue(m_animData, material->w, material->h, material->progress);
    program()->setUniformValue(m_animPos, material->x0, material->y0, material->x1, material->y1);
    program()->setUniformValue(m_trim, material->trimX, material->trimY, material->trimWidth, material->trimHeight);
    program()->setUniformValue(m_rotated, material->rotated ? 1.0f : 0.0f);
    // The matrix belongs to the render state and not to the material, so it is sent only when that
    // reports a change.
    if (state.isMatrixDirty())
        program()->setUniformValue(m_matrix, state.combinedMatrix());
}
