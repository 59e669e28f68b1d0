#pragma once

// The building's horizontal offset in pixels: a sprite fixed in the building is
// drawn at ScrollX plus its building x. Only the player's walking step changes
// it during play; each new building's background resets it to 0.
extern double ScrollX;
// The elevator cabin's y as it was drawn in the previous frame: the cabin
// publishes it at the start of its move, before the lift doors and the player.
extern double LiftY;
// The player rides the elevator; only the player sets and clears it.
extern bool InLift;
