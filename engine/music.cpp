/*
 * Starts a tune and then sets its looping, unless music is off.
 */
#include "engine/music.h"

#include "engine/sprite_engine.h"
#include "platform/media_player.h"

uint8_t MusicEnabled = 1;

void TSpriteEngine::PlayMusic(const std::string& FileName, bool Loop) {
  if (!MusicEnabled) return;
  PlayMidi(FileName.c_str());
  LoopMidi(Loop);
}
