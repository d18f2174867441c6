.pragma library

// Logical pixels per picture pixel of an image variant: the "+hd" folder
// holds pictures twice as big, "+hd2" four times. Folders are matched as
// whole path segments, as the engine's content scaling names them.
function factorForSource(source) {
    var text = String(source)
    if (/\/\+hd2\//i.test(text))
        return 0.25
    if (/\/\+hd\//i.test(text))
        return 0.5
    return 1
}
