.pragma library

// The animation that follows `current` by the weights of its `to` map, for
// a number `random` drawn uniformly from [0, 1). Returns the chosen name
// and, when the choice could not follow the weights, the reason to log.
function chooseNext(current, to, random) {
    if (to === null || to === undefined)
        return { name: current }
    var sum = 0
    for (var key in to)
        sum += Math.max(Number(to[key]) || 0, 0)
    if (!(sum > 0)) {
        return {
            name: current,
            warning: "TexturePackerSpriteSequenceItem Warning: the to map of \"" + current
                     + "\" has no positive weight, so it repeats."
        }
    }
    var value = random * sum
    var running = 0
    for (var name in to) {
        running += Math.max(Number(to[name]) || 0, 0)
        if (running > value)
            return { name: name }
    }
    return {
        name: current,
        error: "TexturePackerSpriteSequenceItem Error: finding the right sprite for the given probabilities "
               + "did not work. possible values: 0-" + sum + " chosen value: " + value
    }
}
