#pragma once

#include <cstdint>

#include "engine/sprite.h"

// The maker's logo, and the logo screen's timeline of 613 frames: the lightning, the logo
// appearing under the flash, the fade-out, then the introduction and the theme tune.
class TLogo : public TSprite {
 public:
  // LogoX, LogoY: the top-left corner in the play area.
  TLogo(int32_t LogoX, int32_t LogoY);

  const char* ClassName() const override { return "TLogo"; }
  void Move() override;

  // Frames since creation: the n-th Move works with n.
  int32_t Tick = 0;
  // 5 less in each fade frame; its low byte is the logo's alpha.
  int32_t FadeLevel = 0;

 private:
  static TSpriteSetup Setup(int32_t LogoX, int32_t LogoY);
};
