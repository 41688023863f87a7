// Replaced by the sprite sources.
