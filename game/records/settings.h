#pragma once

#include <cstdint>

// The user's choices, as the three bytes of "setting.dat" in field order.
struct TSettings {
  uint8_t FullScreen;  // nonzero: 640 by 480 full screen; 0: 320 by 256 window
  uint8_t ColorDepth;  // bits per pixel: 8 or 16 as written; read unchecked
  uint8_t MusicOn;     // nonzero: play the theme tune
};
static_assert(sizeof(TSettings) == 3, "TSettings is the file's three bytes");

inline constexpr char SettingsFileName[] = "setting.dat";

// All 0 until a load or the dialog's START fills it.
extern TSettings Settings;

// Reads "setting.dat" in the current folder over Settings; a short file sets only
// the bytes it has. False, with Settings unchanged, when the file cannot be opened.
bool LoadSettings();
// Writes Settings to "setting.dat". False, with the file as it was, when it cannot be written.
bool SaveSettings();
