.pragma library

// Where the example keeps its notes: relative names land in the user's
// documents folder, so this is a folder there.
var folder = "NimboFilesExample/"

// A note's name becomes part of a path: letters, digits, blanks, "-" and "_"
// only, so that no name can reach outside the folder ("../") or into
// another one ("a/b").
function isValidName(name) {
    return /^[A-Za-z0-9][A-Za-z0-9 _-]{0,39}$/.test(name)
}

function pathOf(name) {
    return folder + name + ".txt"
}

// The names of the saved notes, without ".txt", in alphabetical order.
function names(fileUtils) {
    var files = fileUtils.listFiles(fileUtils.getDataStorageUrl(folder), ["*.txt"])
    var result = []
    for (var i = 0; i < files.length; ++i)
        result.push(files[i].slice(0, -4))
    return result.sort(function(a, b) { return a.toLowerCase() < b.toLowerCase() ? -1 : a.toLowerCase() > b.toLowerCase() ? 1 : 0 })
}
