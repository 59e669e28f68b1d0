#include "engine/sprite_engine.h"

#include <cassert>
#include <stdexcept>

#include "engine/blit.h"
#include "engine/window.h"
#include "platform/media_player.h"

// SDL 1.2 asks this only to choose how its plain copy blit (same format, no colour key, no
// alpha) moves the rows: on a machine with SSE it writes them with 8-byte non-temporal stores,
// which go round the cache. Every frame copies cells and rectangles that are read again at once
// (each cell into a sprite's picture, the picture onto the screen), so those stores make the
// frame several times slower. Answering no here, ahead of SDL's own answer, keeps SDL's copy
// blit on its ordinary MMX stores; the pixels copied are the same.
extern "C" SDL_bool SDL_HasSSE() { return SDL_FALSE; }

std::unique_ptr<TSpriteEngine> Engine;
SDL_Surface* Screen = nullptr;
SurfacePtr BackBuffer;
int32_t ScreenOffsetX = 0;
int32_t ScreenOffsetY = 0;

namespace {

// Copies Rect of the background buffer onto the screen; Rect becomes the part
// actually copied after the screen's clipping.
void RestoreBackground(SDL_Rect& Rect) {
  SDL_Rect Source = Rect;
  Blit(BackBuffer.get(), &Source, Screen, &Rect);
}

}  // namespace

void FreeSprite(std::unique_ptr<TSprite> Sprite) {
  Sprite->BankSurface.reset();
  Sprite->Image.reset();
}

TSpriteEngine::TSpriteEngine() {
  SDL_ShowCursor(0);
  Count = 0;
  List = std::make_unique<TSpriteList>();
  BackBuffer.reset(ScreenFormatCopy(Screen));
  if (!BackBuffer) {
    throw std::runtime_error(std::string("cannot make the background buffer: ") + SDL_GetError());
  }
  OpenAudio();
  Channel = 0;
  NextSerial = 0;
  InitMediaPlayer();
}

TSprite* TSpriteEngine::AddSprite(std::unique_ptr<TSprite> Sprite, std::string SpriteID) {
  TSprite* Added = Sprite.get();
  List->Add(std::move(Sprite));
  Added->ID = std::move(SpriteID);
  Count = List->Length();
  return Added;
}

void TSpriteEngine::Update() {
  // Count is read afresh at every step: a Move may append sprites, and those
  // are moved, rendered and drawn in this same frame.
  for (int32_t i = 0; i < Count; ++i) {
    TSprite* Sprite = List->GetSprite(i);
    if (Sprite->Dead) continue;
    Sprite->Move();
    Sprite->Render();
  }
  for (int32_t i = 0; i < Count; ++i) List->GetSprite(i)->AfterMove();
  for (int32_t i = 0; i < Count;) {
    if (List->GetSprite(i)->Dead) {
      RemoveSprite(i);
    } else {
      ++i;
    }
  }
  Draw();
  PresentScreen();
}

void TSpriteEngine::Draw() {
  SortSprites(1);
  // Every restore comes before any sprite is drawn. The position is compared
  // exactly with the last screen rectangle, offset and clipping included, so in
  // full screen every sprite is restored every frame.
  for (int32_t i = 0; i < Count; ++i) {
    TSprite* Sprite = List->GetSprite(i);
    if (Sprite->X != Sprite->LastRect.x || Sprite->Y != Sprite->LastRect.y || Sprite->Redraw) {
      RestoreBackground(Sprite->LastRect);
    }
  }
  for (int32_t i = 0; i < Count; ++i) {
    TSprite* Sprite = List->GetSprite(i);
    if (!Sprite->Visible) continue;
    SDL_Rect Target{static_cast<Sint16>(static_cast<int32_t>(Sprite->X) + ScreenOffsetX),
                    static_cast<Sint16>(static_cast<int32_t>(Sprite->Y) + ScreenOffsetY), 0, 0};
    if (Sprite->AlphaOn) SDL_SetAlpha(Sprite->Image.get(), SDL_SRCALPHA, Sprite->Alpha);
    Blit(Sprite->Image.get(), nullptr, Screen, &Target);
    Sprite->LastRect = Target;
  }
  SortSprites(2);
}

void TSpriteEngine::RemoveSprite(int32_t Index) {
  RestoreBackground(List->GetSprite(Index)->LastRect);
  FreeSprite(List->Delete(Index));
  Count = List->Length();
}

void TSpriteEngine::ClearSprites() {
  while (Count > 0) RemoveSprite(Count - 1);
  List = std::make_unique<TSpriteList>();
  // Clipped by the buffer's clip area: in full screen the frame around the
  // play area stays in the buffer.
  Blit(Screen, nullptr, BackBuffer.get(), nullptr);
}

int32_t TSpriteEngine::FindSprite(const std::string& SpriteID) const {
  for (int32_t i = 0; i < Count; ++i) {
    if (List->GetSprite(i)->ID == SpriteID) return i;
  }
  return -1;
}

void TSpriteEngine::SetClipArea(int32_t X, int32_t Y, int32_t W, int32_t H) {
  SDL_Rect Area{static_cast<Sint16>(X), static_cast<Sint16>(Y), static_cast<Uint16>(W),
                static_cast<Uint16>(H)};
  SDL_SetClipRect(Screen, &Area);
  SDL_SetClipRect(BackBuffer.get(), &Area);
}

void TSpriteEngine::SortSprites(uint8_t Mode) {
  if (Mode == 1) List->Sort(CompareZ);
  if (Mode == 2) List->Sort(CompareSerial);
}

void TSpriteEngine::Shutdown() {
  FreeMediaPlayer();
  ReleaseSounds();
  List.reset();
  Count = 0;
  // The engine releases itself; its only caller ends the program right after.
  assert(Engine.get() == this);
  Engine.reset();
}
