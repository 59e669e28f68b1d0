#pragma once

// The gsIntro handler: the introduction screen with the last score and the best score
// just loaded, then over to the engine.
void ShowIntroScreen();
