#pragma once

#include <SDL/SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "platform/sdl_ptr.h"

// Frees the sprite's two pictures, then the sprite.
void FreeSprite(std::unique_ptr<TSprite> Sprite);

class TSpriteEngine {
 public:
  // Needs Screen: the background buffer starts as a copy of it.
  TSpriteEngine();
  TSpriteEngine(const TSpriteEngine&) = delete;
  TSpriteEngine& operator=(const TSpriteEngine&) = delete;

  // The one way a sprite enters the engine. Returns the sprite, now owned by the list.
  TSprite* AddSprite(std::unique_ptr<TSprite> Sprite, std::string SpriteID);
  void Update();
  void Draw();
  void RemoveSprite(int32_t Index);
  void ClearSprites();
  int32_t FindSprite(const std::string& SpriteID) const;
  void SetClipArea(int32_t X, int32_t Y, int32_t W, int32_t H);
  void SortSprites(uint8_t Mode);
  // Ends the engine at quit and releases it: Engine is empty afterwards.
  void Shutdown();

  // Sound effects: a table of 20 slots, played on the mixer's 8 channels in turn.
  void LoadSound(int32_t Slot, const std::string& FileName);
  void PlaySound(int8_t Slot);
  void SetSoundVolume(int8_t Volume);
  // The theme tune, only when music is on.
  void PlayMusic(const std::string& FileName, bool Loop);

  int32_t Count = 0;
  std::unique_ptr<TSpriteList> List;
  int32_t NextSerial = 0;
  std::array<ChunkPtr, 20> Sounds;
  int8_t Channel = 0;

 private:
  void OpenAudio();
  void ReleaseSounds();
};

extern std::unique_ptr<TSpriteEngine> Engine;
// The surface the game draws on: SDL's video surface, or the window's own picture in its place
// (engine/window.h); not the game's to free. Read at every use: a door's program sets a new
// video mode.
extern SDL_Surface* Screen;
// The picture behind all sprites, in the screen's size and format.
extern SurfacePtr BackBuffer;
// Where the 320 by 256 play area lies on the screen.
extern int32_t ScreenOffsetX;
extern int32_t ScreenOffsetY;
