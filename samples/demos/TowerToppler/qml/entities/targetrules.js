// When a target counts as knocked off: it touched the ground or the stone,
// or it left its place by more than a metre.
function isKnock(other) {
    var body = other ? other.getBody() : null
    var entity = body ? body.target : null
    return entity !== null && (entity.objectName === "ground" || entity.entityType === "stone")
}

function movedAway(target) {
    var dx = target.x - target.startX, dy = target.y - target.startY
    return dx * dx + dy * dy > 32 * 32
}
