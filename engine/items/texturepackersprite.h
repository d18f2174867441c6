#ifndef TEXTUREPACKERSPRITE_H
#define TEXTUREPACKERSPRITE_H

#include "circularstatemachine.h"
#include "ischedulable.h"
#include "spritesheetcache.h"

#include <QPointer>
#include <QQuickItem>
#include <QSGTexture>
#include <QUrl>
#include <QVariantMap>

class NimboScheduler;
class QSGGeometryNode;
class TexturePackerSpriteMaterial;

// Draws one frame, or an animation of frames, out of a texture-packer atlas.
// Its width and height are in sheet pixels; the scene sees them times
// `textureScale` (the scaled size). Frames advance with the engine's game
// loop, so pausing the game stops them; the scene-graph sync only copies the
// current frame into the material. The quad covers the untrimmed box and
// moves only when the size does.
class TexturePackerSprite : public QQuickItem, public ISchedulable
{
    Q_OBJECT
    Q_PROPERTY(QStringList frameNames READ getFrameNames WRITE setFrameNames NOTIFY frameNamesChanged)
    Q_PROPERTY(QUrl source READ getSource WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QVariantMap to READ getTo WRITE setTo NOTIFY toChanged)
    Q_PROPERTY(FillModes fillMode READ getFillMode WRITE setFillMode NOTIFY fillModeChanged)
    Q_PROPERTY(qreal textureScale READ getTextureScale NOTIFY textureScaleChanged)
    Q_PROPERTY(float frameRate READ getFrameRate WRITE setFrameRate NOTIFY frameRateChanged)
    Q_PROPERTY(int loops READ getLoops WRITE setLoops NOTIFY loopsChanged)
    Q_PROPERTY(bool running READ getRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(bool paused READ getPaused WRITE setPaused NOTIFY pausedChanged)
    Q_PROPERTY(bool reverse READ getReverse WRITE setReverse NOTIFY reverseChanged)
    Q_PROPERTY(int currentFrame READ getCurrentFrame WRITE setCurrentFrame NOTIFY currentFrameChanged)
    Q_PROPERTY(bool interpolate READ getInterpolate WRITE setInterpolate NOTIFY interpolateChanged)

public:
    enum LoopParameters { Infinite = -1 };
    Q_ENUM(LoopParameters)
    enum FillModes { Stretch = 0, PreserveAspectFit = 1 };
    Q_ENUM(FillModes)

    explicit TexturePackerSprite(QQuickItem *parent = nullptr);
    ~TexturePackerSprite() override;

    // Advances the frames by the game loop's time (seconds).
    void step(double dt) override;

    Q_INVOKABLE bool widthExplicitlySet() const { return widthValid(); }
    Q_INVOKABLE bool heightExplicitlySet() const { return heightValid(); }

    // Size fitted by PreserveAspectFit, in sheet pixels.
    qreal paintedWidth() const { return m_paintedWidth; }
    qreal paintedHeight() const { return m_paintedHeight; }

public slots:
    void start();
    void stop();
    void restart();
    void pause();
    void resume();
    void advance();
    // Empties the sheet and texture caches of the whole process.
    void clearCache();

    void setFrameNames(const QStringList &frameNames);
    void setSource(const QUrl &source);
    void setName(const QString &name);
    void setTo(const QVariantMap &to);
    void setFillMode(FillModes fillMode);
    void setFrameRate(float frameRate);
    void setLoops(int loops);
    void setRunning(bool running);
    void setPaused(bool paused);
    // Only while paused.
    void setCurrentFrame(int frame);
    void setReverse(bool reverse);
    void setInterpolate(bool interpolate);
    // Scene units in, sheet pixels stored.
    void setWidthScaled(double width);
    void setHeightScaled(double height);

    QStringList getFrameNames() const { return m_frameNames; }
    QUrl getSource() const { return m_source; }
    QString getName() const { return m_name; }
    QVariantMap getTo() const { return m_to; }
    FillModes getFillMode() const { return m_fillMode; }
    float getTextureScale() const { return float(m_textureScale); }
    float getFrameRate() const { return m_stateMachine.stateRate(); }
    int getLoops() const { return m_stateMachine.loops(); }
    bool getRunning() const { return m_stateMachine.running(); }
    bool getPaused() const { return m_stateMachine.paused(); }
    int getCurrentFrame() const { return m_stateMachine.currentState(); }
    bool getReverse() const { return m_stateMachine.reverse(); }
    bool getInterpolate() const { return m_interpolate; }
    // The drawn size in scene units, whether or not a size was set.
    double getWidthScaled() const { return width() * m_textureScale; }
    double getHeightScaled() const { return height() * m_textureScale; }

signals:
    void frameNamesChanged();
    void sourceChanged();
    void nameChanged();
    void toChanged();
    void fillModeChanged();
    void textureScaleChanged();
    void frameRateChanged();
    void loopsChanged();
    void runningChanged();
    void pausedChanged();
    void currentFrameChanged();
    void reverseChanged();
    void interpolateChanged();
    void loopFinished();

protected:
    void componentComplete() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

    // Render side, inside the scene-graph sync only.
    virtual QSGGeometryNode *createNode();
    virtual void updateAnimationData(TexturePackerSpriteMaterial *material);
    void updateVertices(QSGGeometryNode *node);

protected slots:
    void updateItemSize();
    void updateSmooth(bool smoothing);
    void currentStateChanged();
    void markDirty();

private:
    // The frame record of `index` in `frameNames`; the empty record for a
    // name the sheet lacks or an index past the list.
    SpriteFrameInfo frameAt(int index) const;
    SpriteFrameInfo currentFrameInfo() const { return frameAt(getCurrentFrame()); }
    void warnAboutMissingFrames() const;
    // The sheet's texture from the cache, uploaded on first use.
    QPointer<QSGTexture> sheetTexture();

    CircularStateMachine m_stateMachine;
    QStringList m_frameNames;
    QUrl m_source;
    QString m_name;
    QVariantMap m_to;
    double m_textureScale = 1.0;
    FillModes m_fillMode = Stretch;
    qreal m_paintedWidth = 0;
    qreal m_paintedHeight = 0;
    bool m_interpolate = false;

    SpriteSheetCache::Sheet m_sheet;
    QPointer<NimboScheduler> m_scheduler;
    double m_engineSeconds = 0; // game-loop time seen so far
    bool m_updatingItemSize = false;

    bool m_geometryDirty = true;
    bool m_textureDirty = false;
    bool m_releaseNode = false;
    // A sheet image that did not load is not tried again for every paint.
    QString m_failedImage;
};

#endif // TEXTUREPACKERSPRITE_H
