// An enemy's shot.
Shot {
    entityType: "orb"
}
