.pragma library

// The rules by which editable values are found in a property description and
// turned into values that survive a file.

// Calls visit(name, metaData, group) for every editable property of the
// description, walking nested groups; a name the target lacks is a group.
function walk(description, target, visit, group) {
    if (!description || !target)
        return
    for (var name in description) {
        var entry = description[name] || {}
        if (name in target) {
            if (entry.enabled !== false)
                visit(name, entry, group)
        } else {
            walk(entry, target, visit, name)
        }
    }
}

function _hexByte(unit) {
    var byte = Math.round(Math.max(0, Math.min(1, unit)) * 255)
    return (byte < 16 ? "0" : "") + byte.toString(16)
}

// "#AARRGGBB": the colour's text form in files keeps its alpha.
function colorText(color) {
    return "#" + _hexByte(color.a) + _hexByte(color.r) + _hexByte(color.g) + _hexByte(color.b)
}

// A copy of value fit for a file, or undefined when it cannot be written so
// that it reads back (a non-finite number).
function storable(value, type, basePath) {
    switch (type) {
    case "double":
    case "number":
        return isFinite(value) ? value : undefined
    case "point":
        return isFinite(value.x) && isFinite(value.y) ? Qt.point(value.x, value.y) : undefined
    case "color":
        return colorText(value)
    case "url":
        var text = value.toString()
        return basePath !== "" && text.indexOf(basePath) === 0 ? text.substring(basePath.length) : text
    case "list":
        return Array.prototype.slice.call(value)
    }
    return value
}

// Lists are copied, so that two targets never share one array.
function copied(value) {
    return Array.isArray(value) ? value.slice() : value
}
