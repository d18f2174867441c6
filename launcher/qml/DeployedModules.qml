// Never loaded: it names the QML modules that the samples need and the
// launcher itself does not, so that packaging, which scans the launcher's
// QML for imports, deploys them beside the launcher. Importing them in the
// main file would load every one of their plugins before the first frame.
import QtQuick 2.5
import QtSensors 5.3
import QtQuick.Particles 2.0
import QtPositioning 5.5
import Qt.labs.settings 1.0
import QtQuick.XmlListModel 2.0
import QtLocation 5.5
import QtQuick.Dialogs 1.0
import NimboPlugins.googleanalytics 1.0

QtObject {
}
