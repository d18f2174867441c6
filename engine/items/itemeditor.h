/*
 * Gives QML an item that stores components and answers colour queries. Each component is a
 * property with a getter, a setter and a change signal, so QML can assign and bind it; the class
 * itself creates nothing from them. The colour slots depend on their argument alone and share no
 * state with the properties.
 */
#ifndef ITEMEDITOR_H
#define ITEMEDITOR_H

#include <QColor>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

// The native part of the item editor: it holds the nine components from
// which the QML editor makes its panels and controls, one per kind of
// control, and splits colours into components (0 to 1) for the colour control.
class ItemEditor : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQmlComponent *contentDelegate READ contentDelegate WRITE setContentDelegate NOTIFY contentDelegateChanged)
    Q_PROPERTY(QQmlComponent *groupDelegate READ groupDelegate WRITE setGroupDelegate NOTIFY groupDelegateChanged)
    Q_PROPERTY(QQmlComponent *boolDelegate READ boolDelegate WRITE setBoolDelegate NOTIFY boolDelegateChanged)
    Q_PROPERTY(QQmlComponent *numberDelegate READ numberDelegate WRITE setNumberDelegate NOTIFY numberDelegateChanged)
    Q_PROPERTY(QQmlComponent *stringDelegate READ stringDelegate WRITE setStringDelegate NOTIFY stringDelegateChanged)
    Q_PROPERTY(QQmlComponent *pointDelegate READ pointDelegate WRITE setPointDelegate NOTIFY pointDelegateChanged)
    Q_PROPERTY(QQmlComponent *colorDelegate READ colorDelegate WRITE setColorDelegate NOTIFY colorDelegateChanged)
    Q_PROPERTY(QQmlComponent *textureDelegate READ textureDelegate WRITE setTextureDelegate NOTIFY textureDelegateChanged)
    Q_PROPERTY(QQmlComponent *arrayDelegate READ arrayDelegate WRITE setArrayDelegate NOTIFY arrayDelegateChanged)

public:
    // The components start out null until QML or other code sets them.
    explicit ItemEditor(QQuickItem *parent = nullptr);

    // The getters turn the guarded pointer into a plain one: null when nothing was set or the
    // component has been destroyed, so callers have to check.
    QQmlComponent *contentDelegate() const { return m_contentDelegate; }
    void setContentDelegate(QQmlComponent *contentDelegate);
    QQmlComponent *groupDelegate() const { return m_groupDelegate; }
    void setGroupDelegate(QQmlComponent *groupDelegate);
    QQmlComponent *boolDelegate() const { return m_boolDelegate; }
    void setBoolDelegate(QQmlComponent *boolDelegate);
    QQmlComponent *numberDelegate() const { return m_numberDelegate; }
    void setNumberDelegate(QQmlComponent *numberDelegate);
    QQmlComponent *stringDelegate() const { return m_stringDelegate; }
    void setStringDelegate(QQmlComponent *stringDelegate);
    QQmlComponent *pointDelegate() const { return m_pointDelegate; }
    void setPointDelegate(QQmlComponent *pointDelegate);
    QQmlComponent *colorDelegate() const { return m_colorDelegate; }
    void setColorDelegate(QQmlComponent *colorDelegate);
    QQmlComponent *textureDelegate() const { return m_textureDelegate; }
    void setTextureDelegate(QQmlComponent *textureDelegate);
    QQmlComponent *arrayDelegate() const { return m_arrayDelegate; }
    void setArrayDelegate(QQmlComponent *arrayDelegate);

public slots:
    // Being slots, these can be called from QML. A colour held in another model, such as HSV, is
    // converted to RGB by QColor. For an opaque #ff8000 the four give 1, about 0.502 (128 / 255),
    // 0 and 1.
    qreal readColorPropertyWithRed(const QColor &color) const { return color.redF(); }
    qreal readColorPropertyWithGreen(const QColor &color) const { return color.greenF(); }
    qreal readColorPropertyWithBlue(const QColor &color) const { return color.blueF(); }
    qreal readColorPropertyWithAlpha(const QColor &color) const { return color.alphaF(); }

signals:
    // Sent by the setters on a real change. A component's destruction turns its pointer to null
    // without a signal, so bindings do not hear of it.
    void contentDelegateChanged();
    void groupDelegateChanged();
    void boolDelegateChanged();
    void numberDelegateChanged();
    void stringDelegateChanged();
    void pointDelegateChanged();
    void colorDelegateChanged();
    void textureDelegateChanged();
    void arrayDelegateChanged();

private:
    // QPointer because the components are not owned here: each pointer goes null when its
    // component is deleted, where a plain one would dangle.
    QPointer<QQmlComponent> m_contentDelegate;
    QPointer<QQmlComponent> m_groupDelegate;
    QPointer<QQmlComponent> m_boolDelegate;
    QPointer<QQmlComponent> m_numberDelegate;
    QPointer<QQmlComponent> m_stringDelegate;
    QPointer<QQmlComponent> m_pointDelegate;
    QPointer<QQmlComponent> m_colorDelegate;
    QPointer<QQmlComponent> m_textureDelegate;
    QPointer<QQmlComponent> m_arrayDelegate;
};

#endif // ITEMEDITOR_H
