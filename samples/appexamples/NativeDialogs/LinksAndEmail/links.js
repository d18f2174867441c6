.pragma library

// Only web addresses are handed to the desktop: a typed "file:" or another
// scheme would open whatever program is registered for it.
function webAddress(text) {
    var address = text.trim()
    if (address === "")
        return ""
    if (!/^[a-z][a-z0-9+.-]*:/i.test(address))
        address = "https://" + address
    return /^https?:\/\/[^\s\/?#]+/i.test(address) ? address : ""
}

// One address, name@host, and nothing that would add recipients or fields
// to the message ("?", "&", ",", blanks).
function isEmailAddress(text) {
    return /^[^\s@?&,;<>"]+@[^\s@?&,;<>"]+\.[^\s@?&,;<>"]+$/.test(text)
}
