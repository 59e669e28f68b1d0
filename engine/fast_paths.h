#pragma once

// On, the engine blits its own faster way wherever that gives exactly SDL's pixels; off, it
// always goes through SDL's own blit. Only tests turn it off, to set the two side by side.
extern bool FastPathsOn;
