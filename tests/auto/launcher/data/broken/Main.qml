import QtQuick 2.5
// Cut off in the middle of a binding: a sample that does not load.
Item { width: 
