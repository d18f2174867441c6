import QtQuick 2.5

// A part of an entity: a collider, a controller, a sprite. It belongs to the
// entity it is declared in.
Item {
    id: root

    property Item owningEntity: parent
}
