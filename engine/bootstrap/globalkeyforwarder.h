#ifndef GLOBALKEYFORWARDER_H
#define GLOBALKEYFORWARDER_H

#include <QObject>

class NimboQuickKeyEvent;

// Offers QML every key press that reaches the root item of any Qt Quick
// window of the process, that is every press no item of the window handled,
// before the root item sees it.
class GlobalKeyForwarder : public QObject
{
    Q_OBJECT

public:
    explicit GlobalKeyForwarder(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void pressed(NimboQuickKeyEvent *event);
};

#endif // GLOBALKEYFORWARDER_H
