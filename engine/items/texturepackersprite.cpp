/*
 * Plays a list of named atlas frames on one textured quad. The state machine holds the index of
 * the current frame: step() adds game-loop time to the clock the machine reads, then ticks it, and
 * a change of index comes back as a signal that ends in markDirty(). That recomputes the implicit
 * and painted sizes and asks for a repaint. At the next sync updatePaintNode() finds the sheet's
 * texture, rewrites the quad if its size changed and copies the frame's place in the sheet into
 * the material. Setters never touch the node; they leave flags that the sync reads and clears.
 */
#include "texturepackersprite.h"

#include "nimboscheduler.h"
#include "spritetexturecache_p.h"
#include "spritewarning_p.h"
#include "texturepackerspritematerial.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGGeometryNode>

namespace {

// Frame changes come from the game loop's ticks; a sprite asks for steps of
// one display frame.
const double stepSeconds = 1.0 / 60.0;

} // namespace

TexturePackerSprite::TexturePackerSprite(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph would not call updatePaintNode().
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::widthChanged, this, &TexturePackerSprite::markDirty);
    connect(this, &QQuickItem::heightChanged, this, &TexturePackerSprite::markDirty);
    connect(this, &TexturePackerSprite::fillModeChanged, this, &TexturePackerSprite::markDirty);
    connect(this, &QQuickItem::scaleChanged, this, &TexturePackerSprite::markDirty);
    connect(this, &QQuickItem::smoothChanged, this, &TexturePackerSprite::updateSmooth);

    // Rate, loops, running, paused and direction live in the machine. The setters below just
    // forward to it, so the item's change signals come from these connections and not from the
    // setters.
    connect(&m_stateMachine, &CircularStateMachine::currentStateChanged,
            this, &TexturePackerSprite::currentStateChanged);
    connect(&m_stateMachine, &CircularStateMachine::stateRateChanged, this, &TexturePackerSprite::frameRateChanged);
    connect(&m_stateMachine, &CircularStateMachine::loopsChanged, this, &TexturePackerSprite::loopsChanged);
    connect(&m_stateMachine, &CircularStateMachine::loopFinished, this, &TexturePackerSprite::loopFinished);
    connect(&m_stateMachine, &CircularStateMachine::runningChanged, this, &TexturePackerSprite::runningChanged);
    connect(&m_stateMachine, &CircularStateMachine::pausedChanged, this, &TexturePackerSprite::pausedChanged);
    connect(&m_stateMachine, &CircularStateMachine::reverseChanged, this, &TexturePackerSprite::reverseChanged);

    // The machine's time is the game loop's: no steps while the game is paused.
    m_stateMachine.setClock([this] { return m_engineSeconds; });
    m_stateMachine.setStateRate(1.0f);
    m_stateMachine.setObjectName(QStringLiteral("texturePackerSprite"));
}

TexturePackerSprite::~TexturePackerSprite()
{
    // The guarded pointer is null if there was no scheduler or it was destroyed first.
    if (m_scheduler)
        m_scheduler->removeSchedulable(this);
}

void TexturePackerSprite::componentComplete()
{
    QQuickItem::componentComplete();
    // Looked up here and not in the constructor, when the item may not have its place in the tree
    // yet. With no scheduler nothing is registered, and the frames do not advance by time.
    m_scheduler = NimboScheduler::of(this, "TexturePackerSprite");
    if (m_scheduler)
        m_scheduler->addSchedulable(this, stepSeconds);
}

void TexturePackerSprite::step(double dt)
{
    // The clock has to move before the tick, because the machine reads the time through it.
    m_engineSeconds += dt;
    m_stateMachine.tick();
    // Between two index changes only the blend weight moves, so without interpolation no repaint
    // is asked for here; a new index gets its own through currentStateChanged().
    const bool animating = m_stateMachine.running() && !m_stateMachine.paused();
    if (m_interpolate && animating)
        update(); // the blend weight moved
}

void TexturePackerSprite::start()
{
    m_stateMachine.start();
}

void TexturePackerSprite::stop()
{
    m_stateMachine.stop();
}

void TexturePackerSprite::restart()
{
    m_stateMachine.restart();
}

void TexturePackerSprite::pause()
{
    m_stateMachine.pause();
}

void TexturePackerSprite::resume()
{
    m_stateMachine.resume();
}

void TexturePackerSprite::advance()
{
    m_stateMachine.advance();
}

void TexturePackerSprite::clearCache()
{
    SpriteTextureCache::clear();
    SpriteSheetCache::clear();
    // This sprite draws nothing until it is given another source.
    m_sheet.reset();
    // The node may only be deleted during the sync, so leave that to the next updatePaintNode().
    m_releaseNode = true;
    update();
}

void TexturePackerSprite::setFrameNames(const QStringList &frameNames)
{
    if (m_frameNames == frameNames)
        return;
    m_frameNames = frameNames;
    // The new list is stored before the count changes: a signal the machine sends from here leads
    // to frameAt(), which must look names up in the new list.
    m_stateMachine.setNumStates(frameNames.size());
    warnAboutMissingFrames();
    markDirty();
    emit frameNamesChanged();
}

void TexturePackerSprite::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    m_sheet = source.isEmpty() ? SpriteSheetCache::Sheet() : SpriteSheetCache::load(source);
    // No sheet and a sheet without frames get one warning about the file; only a usable sheet is
    // checked name by name. An empty source passes silently, since the check returns at once
    // without a sheet.
    if (!source.isEmpty() && !m_sheet) {
        spriteWarning(QStringLiteral("Warning: TexturePackerSprite could not read \"%1\".").arg(source.toString()));
    } else if (m_sheet && m_sheet->frames.isEmpty()) {
        spriteWarning(QStringLiteral("Warning: TexturePackerSprite could not read the frame information in \"%1\".")
                          .arg(source.toString()));
    } else {
        warnAboutMissingFrames();
    }
    // A node that already has a texture keeps it unless this is set, and would go on drawing from
    // the old sheet. Forgetting the failed image lets the new source try its image even if the
    // path is the same.
    m_textureDirty = true;
    m_failedImage.clear();

    const double textureScale = m_sheet ? m_sheet->scale : 1.0;
    if (m_textureScale != textureScale) {
        m_textureScale = textureScale;
        emit textureScaleChanged();
    }
    // A new sheet plays from its first frame; whether it plays at all stays
    // as it was set.
    m_stateMachine.rewind();
    markDirty();
    emit sourceChanged();
}

void TexturePackerSprite::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void TexturePackerSprite::setTo(const QVariantMap &to)
{
    if (m_to == to)
        return;
    m_to = to;
    emit toChanged();
}

void TexturePackerSprite::setFillMode(FillModes fillMode)
{
    if (m_fillMode == fillMode)
        return;
    m_fillMode = fillMode;
    emit fillModeChanged();
}

void TexturePackerSprite::setFrameRate(float frameRate)
{
    m_stateMachine.setStateRate(frameRate);
}

void TexturePackerSprite::setLoops(int loops)
{
    m_stateMachine.setLoops(loops);
}

void TexturePackerSprite::setRunning(bool running)
{
    m_stateMachine.setRunning(running);
}

void TexturePackerSprite::setPaused(bool paused)
{
    m_stateMachine.setPaused(paused);
}

void TexturePackerSprite::setCurrentFrame(int frame)
{
    m_stateMachine.setCurrentState(frame);
}

void TexturePackerSprite::setReverse(bool reverse)
{
    m_stateMachine.setReverse(reverse);
}

void TexturePackerSprite::setInterpolate(bool interpolate)
{
    if (m_interpolate == interpolate)
        return;
    m_interpolate = interpolate;
    // Blending changes material values only, so the geometry stays valid.
    update();
    emit interpolateChanged();
}

void TexturePackerSprite::setWidthScaled(double width)
{
    // With a texture scale of 2, a scaled width of 100 is stored as 50. A later sheet with another
    // scale leaves the stored width alone, so the scaled width changes then.
    setWidth(width / m_textureScale);
}

void TexturePackerSprite::setHeightScaled(double height)
{
    setHeight(height / m_textureScale);
}

void TexturePackerSprite::currentStateChanged()
{
    markDirty();
    emit currentFrameChanged();
}

void TexturePackerSprite::markDirty()
{
    m_geometryDirty = true;
    // The size follows the current picture; changing it re-enters here
    // through widthChanged() and heightChanged().
    if (!m_updatingItemSize)
        updateItemSize();
    update();
}

void TexturePackerSprite::updateSmooth(bool smoothing)
{
    Q_UNUSED(smoothing) // the material reads smooth() at the next paint
    update();
}

SpriteFrameInfo TexturePackerSprite::frameAt(int index) const
{
    // The index is checked against the name list, which may be empty or shorter than the index
    // while properties are still being set.
    if (!m_sheet || index < 0 || index >= m_frameNames.size())
        return SpriteFrameInfo();
    return m_sheet->frame(m_frameNames.at(index));
}

void TexturePackerSprite::warnAboutMissingFrames() const
{
    // setSource() has already warned about a sheet without frames; naming each frame as well would
    // only repeat it.
    if (!m_sheet || m_sheet->frames.isEmpty())
        return;
    for (const QString &name : m_frameNames) {
        if (!m_sheet->frames.contains(name)) {
            spriteWarning(QStringLiteral("Warning: TexturePackerSprite has no information for the frame \"%1\" "
                                         "in the current source file \"%2\".")
                              .arg(name, m_source.toString()));
        }
    }
}

void TexturePackerSprite::updateItemSize()
{
    // Without a sheet or names there is no picture to measure, and the last implicit size stays.
    if (!m_sheet || m_frameNames.isEmpty())
        return;
    m_updatingItemSize = true;
    const SpriteFrameInfo frame = currentFrameInfo();
    // A frame the sheet lacks takes no room.
    const QSizeF natural = frame.isMissing() ? QSizeF(0, 0) : QSizeF(frame.sourceSize);
    setImplicitSize(natural.width(), natural.height());

    // An empty picture is left out because its sides are divisors below.
    if (m_fillMode == PreserveAspectFit && !natural.isEmpty()) {
        const qreal w = widthValid() ? width() : natural.width();
        const qreal h = heightValid() ? height() : natural.height();
        const qreal sx = w / natural.width();
        const qreal sy = h / natural.height();
        // The smaller ratio wins, so the picture fits both ways. A 100 x 50 picture in a 200 x 60
        // item has ratios 2 and 1.2, and is painted 120 x 60.
        if (sy >= sx) {
            m_paintedWidth = w;
            m_paintedHeight = natural.height() * sx;
        } else {
            m_paintedHeight = h;
            m_paintedWidth = natural.width() * sy;
        }
        // With one side set, the other follows the fitted picture: 100 x 50 with only the width
        // set to 50 is painted 50 x 25, and the implicit height becomes 25. It follows downwards
        // only; a width of 200 keeps the height at 50, the unset side's natural size.
        const bool onlyHeightSet = heightValid() && !widthValid();
        const bool onlyWidthSet = widthValid() && !heightValid();
        setImplicitSize(onlyHeightSet ? m_paintedWidth : natural.width(),
                        onlyWidthSet ? m_paintedHeight : natural.height());
    }
    m_updatingItemSize = false;
}

QSGNode *TexturePackerSprite::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Qt deletes the node when the item leaves its window and then hands in
    // null: the node is only ever the one passed in.
    auto *node = static_cast<QSGGeometryNode *>(oldNode);
    // Handled before anything else, so that the node goes even if a sheet is set again.
    if (m_releaseNode) {
        m_releaseNode = false;
        delete node;
        return nullptr;
    }
    if (!m_sheet || m_frameNames.isEmpty()) {
        delete node;
        return nullptr;
    }

    // The cast relies on createNode() giving the node this material type; an override has to do
    // the same.
    auto *material = node ? static_cast<TexturePackerSpriteMaterial *>(node->material()) : nullptr;
    QPointer<QSGTexture> texture = material ? material->texture : nullptr;
    if (m_textureDirty || !texture)
        texture = sheetTexture();
    if (!texture) {
        // Nothing to sample from: draw nothing rather than whatever is bound.
        delete node;
        return nullptr;
    }

    // A new node needs its vertices even when the size has not changed since the last paint.
    const bool created = !node;
    if (created) {
        node = createNode();
        if (!node) {
            spriteWarning(QStringLiteral("Warning: TexturePackerSprite could not create its render node."));
            return nullptr;
        }
        material = static_cast<TexturePackerSpriteMaterial *>(node->material());
    }
    material->texture = texture;
    material->filtering = smooth() ? QSGTexture::Linear : QSGTexture::Nearest;

    if (m_geometryDirty || created) {
        updateVertices(node);
        m_geometryDirty = false;
    }
    updateAnimationData(material);
    // The material is changed in place, which the renderer cannot notice by itself.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

QSGGeometryNode *TexturePackerSprite::createNode()
{
    if (!m_sheet || m_sheet->image.isEmpty())
        return nullptr;
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4, 6,
                                     QSGGeometry::UnsignedShortType);
    // Zero, so that the first paint writes the box.
    std::fill_n(geometry->vertexDataAsTexturedPoint2D(), 4, QSGGeometry::TexturedPoint2D{0, 0, 0, 0});
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    quint16 *indices = geometry->indexDataAsUShort();
    // Corners run top left, top right, bottom left, bottom right; the two triangles share the edge
    // from 1 to 2.
    const quint16 quad[] = {0, 1, 2, 1, 3, 2};
    std::copy(std::begin(quad), std::end(quad), indices);

    auto *node = new QSGGeometryNode;
    node->setGeometry(geometry);
    // With both ownership flags set, deleting the node in updatePaintNode() frees geometry and
    // material too.
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new TexturePackerSpriteMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

// Needs a sheet; updatePaintNode() checks that first. The dirty flag is cleared even on failure,
// but a null texture makes the next paint ask again, and m_failedImage then keeps the file from
// being read and warned about once more.
QPointer<QSGTexture> TexturePackerSprite::sheetTexture()
{
    m_textureDirty = false;
    const QString path = m_sheet->image;
    QPointer<QSGTexture> texture = SpriteTextureCache::find(path);
    if (!texture && path != m_failedImage) {
        const QImage image(path);
        if (image.isNull()) {
            spriteWarning(QStringLiteral("Warning: TexturePackerSprite could not load the image \"%1\" "
                                         "specified in \"%2\".")
                              .arg(path, m_source.toString()));
            m_failedImage = path;
        } else {
            texture = SpriteTextureCache::create(path, image, window());
        }
    }
    return texture;
}

void TexturePackerSprite::updateVertices(QSGGeometryNode *node)
{
    // The whole picture's box in scene units, in whole pixels; the shader
    // places a trimmed frame inside it.
    const bool fit = m_fillMode == PreserveAspectFit;
    // The cast cuts off the fraction: 33.5 sheet pixels at scale 1.5 are 50.25 and give 50.
    const float right = float(int((fit ? m_paintedWidth : width()) * m_textureScale));
    const float bottom = float(int((fit ? m_paintedHeight : height()) * m_textureScale));
    QSGGeometry::TexturedPoint2D *vertices = node->geometry()->vertexDataAsTexturedPoint2D();
    // The other corners follow from this one, so if it is unchanged the geometry need not be
    // marked dirty. Texture coordinates run from 0 to 1 over the box, not over the sheet.
    if (vertices[3].x == right && vertices[3].y == bottom)
        return;
    vertices[0].set(0, 0, 0, 0);
    vertices[1].set(right, 0, 1, 0);
    vertices[2].set(0, bottom, 0, 1);
    vertices[3].set(right, bottom, 1, 1);
    node->markDirty(QSGNode::DirtyGeometry);
}

void TexturePackerSprite::updateAnimationData(TexturePackerSpriteMaterial *material)
{
    const SpriteFrameInfo frame = currentFrameInfo();
    const QRect area = frame.sheetArea();
    // A sheet whose size is unknown even to its image shows nothing.
    const float sheetWidth = m_sheet->width > 0 ? float(m_sheet->width) : 0;
    const float sheetHeight = m_sheet->height > 0 ? float(m_sheet->height) : 0;
    // A frame starting at x 64 in a sheet 256 wide gives 0.25; an unknown size gives 0 instead of
    // a division by zero.
    const auto fractionX = [sheetWidth](int x) { return sheetWidth > 0 ? x / sheetWidth : 0.0f; };
    const auto fractionY = [sheetHeight](int y) { return sheetHeight > 0 ? y / sheetHeight : 0.0f; };

    material->x0 = fractionX(area.x());
    material->y0 = fractionY(area.y());
    material->w = fractionX(area.width());
    material->h = fractionY(area.height());
    material->rotated = frame.rotated;
    const QSize box = frame.sourceSize;
    if (frame.isMissing() || box.isEmpty()) {
        material->trimX = material->trimY = material->trimWidth = material->trimHeight = 0;
    } else {
        const QRect trimmed = frame.spriteSourceSize;
        // For a box 100 wide whose trimmed picture starts at 10 and is 80 wide, trimX is 0.1 and
        // trimWidth 0.8.
        material->trimX = float(trimmed.x()) / box.width();
        material->trimY = float(trimmed.y()) / box.height();
        material->trimWidth = float(trimmed.width()) / box.width();
        material->trimHeight = float(trimmed.height()) / box.height();
    }
    if (m_interpolate) {
        // Only the origin of the next frame is passed on; size, trim and rotation stay those of
        // the current one.
        const QRect next = frameAt(m_stateMachine.nextState()).frame;
        material->x1 = fractionX(next.x());
        material->y1 = fractionY(next.y());
        material->progress = m_stateMachine.progress();
    } else {
        material->x1 = material->x0;
        material->y1 = material->y0;
        material->progress = 0;
    }
}
