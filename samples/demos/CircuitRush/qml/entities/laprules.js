.pragma library

// The lap count of one car. A track's checkpoints are numbered along the
// road, 0 being the finish line, and a car starts on the grid after it, so
// checkpoint 1 comes first. A checkpoint counts only when it is the next one:
// one skipped, and nothing counts until the car goes back for it, so no
// shortcut makes a lap.

function start() {
    return { next: 1, laps: 0 }
}

// Records the pass of checkpoint `index` of `count`; true when it closed a lap.
function pass(state, index, count) {
    if (index !== state.next % count)
        return false
    state.next = (index + 1) % count
    if (index !== 0)
        return false
    ++state.laps
    return true
}

// How far round the race a car is, in checkpoints: the order of the field.
function progress(state, count) {
    return state.laps * count + (state.next + count - 1) % count
}
