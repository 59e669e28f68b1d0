/*
 * Loads and saves Settings as its raw bytes, so the struct's layout is the file's format.
 */
#include "game/records/settings.h"

#include <span>

#include "game/records/record_file.h"

TSettings Settings{};

bool LoadSettings() {
  return LoadRecord(SettingsFileName, std::as_writable_bytes(std::span(&Settings, 1)));
}

bool SaveSettings() { return SaveRecord(SettingsFileName, std::as_bytes(std::span(&Settings, 1))); }
