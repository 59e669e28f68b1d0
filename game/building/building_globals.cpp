/*
 * Holds the scroll and lift state shared by the building's sprites.
 */
#include "game/building/building_globals.h"

double ScrollX = 0;
double LiftY = 0;
bool InLift = false;
