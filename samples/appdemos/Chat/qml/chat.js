.pragma library

// The chat's messages on the wire: JSON objects with a type ("join" or
// "message"), the sender's name, the sending window's id and the text.
// Whatever arrives is checked field by field and rebuilt, so nothing but
// these fields, of these types and lengths, ever reaches the screen or is
// passed on.

var maximumNameLength = 40
var maximumTextLength = 2000

function encode(type, from, sender, text) {
    return JSON.stringify({ "type": type, "from": from, "sender": sender, "text": text })
}

// The message in `json`, or null when it is not one.
function decode(json) {
    var message
    try {
        message = JSON.parse(json)
    } catch (error) {
        return null
    }
    if (message === null || typeof message !== "object")
        return null
    if (message.type !== "join" && message.type !== "message")
        return null
    if (typeof message.from !== "string" || message.from === "" || message.from.length > maximumNameLength)
        return null
    if (typeof message.sender !== "string" || !/^[0-9a-f]{1,32}$/.test(message.sender))
        return null
    if (typeof message.text !== "string" || message.text.length > maximumTextLength)
        return null
    if (message.type === "message" && message.text.trim() === "")
        return null
    return { "type": message.type, "from": message.from, "sender": message.sender, "text": message.text }
}

// A random id for one window, telling its own messages from others' of the same name.
function newSenderId() {
    var id = ""
    for (var i = 0; i < 16; ++i)
        id += Math.floor(Math.random() * 16).toString(16)
    return id
}
