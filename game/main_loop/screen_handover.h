#pragma once

#include <cstdint>
#include <functional>

// The game's screen gives way while another program's windows must be seen and
// reached on the desktop (a door's program, a message box), and comes back
// after. A mode that cannot be set ends the game with a message naming the mode
// and SDL's reason.

// Takes the keyboard and the pointer back for the game.
void TakeBackInput();

// Sets the game's own video mode anew, even when it was never left: the window
// with the play area at (0, 0), or the full screen with it at (160, 112). The
// full-screen frame is then still to be drawn.
void SetGameVideoMode();

// After the handover: whether the game's window is set anew as well, or only a
// full screen that was left.
enum class TWindowReturn : uint8_t { SetAnew, Kept };

// Runs Action, which waits for another program's window, with the desktop
// handed over: a full screen is left for a 320 by 256 window at 16 bits per
// pixel, whatever the colour setting, and the keyboard and pointer, which the
// game holds while it plays, are let go so that the other program's windows can
// be used at all. Then sets the game's video mode again and takes the input back.
void RunWithScreenHandedOver(const std::function<void()>& Action, TWindowReturn Window);
