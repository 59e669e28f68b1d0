#pragma once

// On, the engine blits and puts the screen on the display its own faster way wherever that gives
// exactly SDL's pixels; off, it always goes through SDL's own way. Only the tests and the
// benchmarks turn it off, to set the two side by side. Blits follow a change at once, the screen
// from the next video mode on.
extern bool FastPathsOn;
