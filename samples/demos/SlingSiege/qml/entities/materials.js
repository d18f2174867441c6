.pragma library

// What each material of a block stands, in the engine's pixel units: the
// impulse of hits it takes before it breaks (kg px / s), the pull a joint
// to it takes before it snaps (kg px / s^2), and the points for breaking it.
var materials = {
    "glass": { strength: 60, jointLimit: 1800, points: 50, colour: "#b3e5fc" },
    "wood": { strength: 220, jointLimit: 4500, points: 100, colour: "#c8874a" },
    "stone": { strength: 450, jointLimit: 10000, points: 150, colour: "#9aa3ab" }
}

function of(material) {
    return materials[material] || materials.wood
}

function strengthOf(material) {
    return of(material).strength
}

// A joint is as strong as the weaker of its two blocks.
function jointLimit(materialA, materialB) {
    return Math.min(of(materialA).jointLimit, of(materialB).jointLimit)
}
