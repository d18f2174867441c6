/*
 * Describes the sprite's material to the scene graph: blended, with one shared type and an order
 * by address.
 */
#include "texturepackerspritematerial.h"

#include "texturepackerspritematerialdata.h"

#include <functional>

TexturePackerSpriteMaterial::TexturePackerSpriteMaterial()
{
    setFlag(Blending);
}

TexturePackerSpriteMaterial::~TexturePackerSpriteMaterial() = default;

QSGMaterialType *TexturePackerSpriteMaterial::type() const
{
    static QSGMaterialType type;
    return &type;
}

QSGMaterialShader *TexturePackerSpriteMaterial::createShader() const
{
    return new TexturePackerSpriteMaterialData;
}

int TexturePackerSpriteMaterial::compare(const QSGMaterial *other) const
{
    // std::less gives unrelated pointers a consistent order, which a plain < does not promise.
    // Zero means the same object.
    const std::less<const QSGMaterial *> before;
    if (before(this, other))
        return -1;
    return before(other, this) ? 1 : 0;
}
