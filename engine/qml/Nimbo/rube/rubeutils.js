.pragma library

// Conversions from a scene file's units (meters, y up, radians
// counter-clockwise) to the world's (pixels, y down, degrees clockwise), and
// the readers of its values. Numbers may be written as hex-encoded floats.

var plainName = /^[A-Za-z0-9_]+$/
var hexFloat = /^[0-9A-Fa-f]{8}$/

// A number of the file: a JSON number, or the eight hex digits of a
// big-endian IEEE 754 single-precision float.
function number(value) {
    if (typeof value === "string" && hexFloat.test(value)) {
        var view = new DataView(new ArrayBuffer(4))
        view.setUint32(0, parseInt(value, 16))
        return view.getFloat32(0)
    }
    return Number(value)
}

// A vector of the file, unconverted; the number 0 stands for (0, 0).
function rawVector(value) {
    if (value === undefined || value === null || typeof value !== "object")
        return Qt.point(0, 0)
    return Qt.point(number(value.x), number(value.y))
}

// Meters, y up -> pixels, y down.
function toPixels(value, ppm) {
    var v = rawVector(value)
    return Qt.point(ppm * v.x, -ppm * v.y)
}

// Radians counter-clockwise -> degrees clockwise.
function toDegrees(radians) {
    return -number(radians) * 180 / Math.PI
}

function has(record, key) {
    return record !== null && typeof record === "object" && record[key] !== undefined
}

function quoted(record) {
    return "\"" + JSON.stringify(record) + "\""
}

// Points of a record {"x": [...], "y": [...]}, converted.
function toPixelPoints(arrays, ppm) {
    var points = []
    if (!arrays || !arrays.x || !arrays.y)
        return points
    var count = Math.min(arrays.x.length, arrays.y.length)
    for (var i = 0; i < count; ++i)
        points.push(Qt.point(ppm * number(arrays.x[i]), -ppm * number(arrays.y[i])))
    return points
}

// A colour of the file: [r, g, b, a] from 0 to 255.
function colorOf(value) {
    if (!value || value.length === undefined)
        return value
    var alpha = value.length > 3 ? number(value[3]) : 255
    return Qt.rgba(number(value[0]) / 255, number(value[1]) / 255, number(value[2]) / 255, alpha / 255)
}

// name -> value of a record's "customProperties" array.
function customProperties(list) {
    var properties = {}
    if (!list || list.length === undefined)
        return properties
    for (var i = 0; i < list.length; ++i) {
        var entry = list[i]
        if (has(entry, "string"))
            properties[entry.name] = String(entry.string)
        else if (has(entry, "int"))
            properties[entry.name] = Math.round(number(entry["int"]))
        else if (has(entry, "float"))
            properties[entry.name] = number(entry["float"])
        else if (has(entry, "bool"))
            properties[entry.name] = entry["bool"] === true
        else if (has(entry, "color"))
            properties[entry.name] = colorOf(entry.color)
        else if (has(entry, "vec2"))
            properties[entry.name] = rawVector(entry.vec2)
        else
            console.warn("RubeUtils: Invalid type of custom property " + (entry ? entry.name : entry))
    }
    return properties
}

// The QML file of a record's custom "qmlType", or "" for the default
// component. A scene file names a component, never a path or a URL, so that
// loading a scene cannot load code from elsewhere.
function customComponentUrl(list, entitiesFolder) {
    var name = ""
    for (var i = 0; list && i < list.length; ++i) {
        if (list[i] && list[i].name === "qmlType")
            name = String(list[i].string)
    }
    if (name === "")
        return ""
    if (!plainName.test(name)) {
        console.warn("RubeParser: refused qmlType \"" + name + "\": only a plain name is accepted; the default component is used")
        return ""
    }
    return String(entitiesFolder) + name + ".qml"
}

// Everything up to and including the last "/" before the final character.
function folderOf(path) {
    var text = String(path)
    var index = text.lastIndexOf("/", text.length - 2)
    return index < 0 ? "" : text.substring(0, index + 1)
}
