#pragma once

#include <SDL/SDL.h>

#include <memory>

#include "engine/display_conversion.h"
#include "platform/sdl_ptr.h"

// The window's own picture put on the display's surface as SDL_Flip puts a picture of SDL's own:
// every pixel converted as SDL converts it, then SDL's update of the whole display. The picture
// as last put there is kept, and the part of each row that has not changed since is not
// converted again: the display's surface holds it already.
class TScreenPresenter {
 public:
  // For a picture like Picture on a display like Display; null where TDisplayConversion is.
  static std::unique_ptr<TScreenPresenter> Make(const SDL_Surface& Picture,
                                                const SDL_Surface& Display);

  // Puts Picture, of the format and size it was made for, on Display, which nothing else draws on.
  void Present(const SDL_Surface& Picture, SDL_Surface& Display);

 private:
  explicit TScreenPresenter(std::unique_ptr<TDisplayConversion> Made)
      : Conversion(std::move(Made)) {}

  std::unique_ptr<TDisplayConversion> Conversion;
  // The picture as last put on the display; none before the first time.
  SurfacePtr Shown;
};
