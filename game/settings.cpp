/*
 * Loads and saves the struct as raw bytes, so reordering its fields would misread existing files.
 */
#include "game/settings.h"

#include <span>

#include "game/record_file.h"

TSettings Settings{};

bool LoadSettings() {
  return LoadRecord(SettingsFileName, std::as_writable_bytes(std::span(&Settings, 1)));
}

bool SaveSettings() { return SaveRecord(SettingsFileName, std::as_bytes(std::span(&Settings, 1))); }
