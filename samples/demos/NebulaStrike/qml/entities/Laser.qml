// The player's shot.
Shot {
    entityType: "laser"
}
