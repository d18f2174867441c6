.pragma library
.import "rubeutils.js" as Rube

// What every fixture record sets, whatever its shape. A missing friction is
// 0, as the scene format has it, not the physics library's default.
function apply(fixture, record, ppm) {
    fixture.friction = Rube.has(record, "friction") ? Rube.number(record.friction) : 0
    if (Rube.has(record, "density"))
        fixture.density = Rube.number(record.density) / (ppm * ppm)
    if (Rube.has(record, "filter-categoryBits"))
        fixture.categories = Rube.number(record["filter-categoryBits"])
    if (Rube.has(record, "filter-groupIndex"))
        fixture.groupIndex = Rube.number(record["filter-groupIndex"])
    if (Rube.has(record, "filter-maskBits"))
        fixture.collidesWith = Rube.number(record["filter-maskBits"])
    if (Rube.has(record, "restitution"))
        fixture.restitution = Rube.number(record.restitution)
    if (Rube.has(record, "sensor"))
        fixture.sensor = record.sensor === true
}
