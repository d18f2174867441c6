/*
 * Stores the editor's components through setters of one pattern: return if the pointer is
 * unchanged, store it, then signal; the components are neither created nor used here.
 */
#include "itemeditor.h"

ItemEditor::ItemEditor(QQuickItem *parent)
    : QQuickItem(parent)
{
}

// Null is accepted and clears the component. One that was destroyed in the meantime already reads
// as null, so setting null after that signals nothing.
void ItemEditor::setContentDelegate(QQmlComponent *contentDelegate)
{
    if (m_contentDelegate == contentDelegate)
        return;
    // Stored before the signal, as a QML binding re-reads the property while the signal is being
    // emitted.
    m_contentDelegate = contentDelegate;
    emit contentDelegateChanged();
}

// The setter does not reparent the component, so whoever owns it has to keep it alive.
void ItemEditor::setGroupDelegate(QQmlComponent *groupDelegate)
{
    if (m_groupDelegate == groupDelegate)
        return;
    m_groupDelegate = groupDelegate;
    emit groupDelegateChanged();
}

void ItemEditor::setBoolDelegate(QQmlComponent *boolDelegate)
{
    if (m_boolDelegate == boolDelegate)
        return;
    m_boolDelegate = boolDelegate;
    emit boolDelegateChanged();
}

void ItemEditor::setNumberDelegate(QQmlComponent *numberDelegate)
{
    if (m_numberDelegate == numberDelegate)
        return;
    m_numberDelegate = numberDelegate;
    emit numberDelegateChanged();
}

void ItemEditor::setStringDelegate(QQmlComponent *stringDelegate)
{
    if (m_stringDelegate == stringDelegate)
        return;
    m_stringDelegate = stringDelegate;
    emit stringDelegateChanged();
}

void ItemEditor::setPointDelegate(QQmlComponent *pointDelegate)
{
    if (m_pointDelegate == pointDelegate)
        return;
    m_pointDelegate = pointDelegate;
    emit pointDelegateChanged();
}

void ItemEditor::setColorDelegate(QQmlComponent *colorDelegate)
{
    if (m_colorDelegate == colorDelegate)
        return;
    m_colorDelegate = colorDelegate;
    emit colorDelegateChanged();
}

void ItemEditor::setTextureDelegate(QQmlComponent *textureDelegate)
{
    if (m_textureDelegate == textureDelegate)
        return;
    m_textureDelegate = textureDelegate;
    emit textureDelegateChanged();
}

void ItemEditor::setArrayDelegate(QQmlComponent *arrayDelegate)
{
    if (m_arrayDelegate == arrayDelegate)
        return;
    m_arrayDelegate = arrayDelegate;
    emit arrayDelegateChanged();
}
