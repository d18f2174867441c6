.pragma library

// The screen density, in dots per inch, of the devices the game window's
// Resolution menu is named after (the first device of an entry), so that a
// window of a device's size can show the app as that device would.
var dotsPerInch = {
    "iPhone 4/4S": 326,
    "iPhone 3GS": 163,
    "iPhone 5/5S": 326,
    "iPhone 6/6S": 326,
    "HTC One Mini, Galaxy S3": 342,
    "Nexus 5, Galaxy S5": 445,
    "iPad 1, iPad 2": 132,
    "Nexus 7, Galaxy Tab 4": 216
}

// The device of a Resolution menu entry whose size the window has, in either
// orientation: { name, dpi }, or null.
function deviceOfSize(menuEntries, width, height) {
    for (var i = 0; i < menuEntries.length; ++i) {
        var text = menuEntries[i]
        var sides = text.split(" x ")
        var longer = parseInt(sides[0])
        var shorter = parseInt(sides[1])
        if ((width === longer && height === shorter) || (width === shorter && height === longer)) {
            var name = text.substring(text.indexOf("(") + 1, text.lastIndexOf(")"))
            return { "name": name, "dpi": dotsPerInch[name] }
        }
    }
    return null
}
