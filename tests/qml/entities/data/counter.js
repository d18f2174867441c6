.pragma library
// How many entities were made from their file, across the whole test.
var created = 0
