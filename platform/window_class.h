#pragma once

// The X window class of every window of the program, the options dialog, its message boxes and
// the game's window alike, so that a task bar shows them as one program: the instance name, and
// the class, which is the name capitalised, as FLTK makes it.
inline constexpr char WindowInstanceName[] = "snorl-wumple";
inline constexpr char WindowClassName[] = "Snorl-wumple";
