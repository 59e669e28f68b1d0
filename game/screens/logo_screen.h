#pragma once

// The gsLogo handler: the first screen of a run, built once. Adds the full-screen frame
// while the border is still to be drawn, then the logo, and hands over to the engine.
void ShowLogoScreen();
