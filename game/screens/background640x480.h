#pragma once

#include "engine/sprite.h"

// The full-screen frame: draws the 640 by 480 border picture onto the screen and into
// the background buffer, confines all later drawing to the play area and removes itself,
// all in its first frame. Added whenever a full screen has just been set up.
class Tbackground640x480 : public TSprite {
 public:
  Tbackground640x480();

  const char* ClassName() const override { return "Tbackground640x480"; }
  void Move() override;

 private:
  static TSpriteSetup Setup();
};

// Makes a full-screen frame and adds it to the engine, its ID the creation
// counter then "bg".
void AddFullScreenFrame();
