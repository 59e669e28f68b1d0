/*
 * Defines the switch for the fast paths, on from the start.
 */
#include "engine/fast_paths.h"

bool FastPathsOn = true;
