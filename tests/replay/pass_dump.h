#pragma once

#include <string>

// Header of a replay's dump; it names the columns of every line after it.
inline constexpr char PassDumpHeader[] =
    "# pass state score lives doors scrollx lifty inlift count P=player x,y,z,anim,frame;"
    " when changed: H=best score L=logo visible,alphaon,alpha C=cabin y E=enemies x";

// One line per pass of the game's state after the pass: the main loop's state, the
// counters, the scroll and the elevator's globals, the engine's sprite count and the
// player; the best score, the logo's visibility and alpha, the cabin's y and the enemies'
// x only on passes where they changed.
class TPassDump {
 public:
  std::string Line(int Pass);

 private:
  std::string LastHiScore;
  std::string LastLogo;
  std::string LastCabin;
  std::string LastEnemies;
};
