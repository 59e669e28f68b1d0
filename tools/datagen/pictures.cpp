#include <string>

#include "engine/charset.h"
#include "tools/bank_writer/bank_writer.h"
#include "tools/datagen/bmp_file.h"
#include "tools/datagen/cell_file.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/eight_bit_colour.h"
#include "tools/datagen/picture_builders.h"

namespace {

// A file of hand-drawn cells in assets/pictures/.
struct CellSource {
  const char* File;
  int CellWidth;
  int CellHeight;
  int Cells;
};

struct DrawnBank {
  const char* Bank;
  CellSource Source;
};

// One cell for each character of the alphabet, in its order.
constexpr DrawnBank Font = {"char16x16.abk",
                            {"char16x16.txt", 16, 16, static_cast<int>(Charset.size())}};

// Banks whose cells are the file's, as they stand.
constexpr DrawnBank DrawnBanks[] = {
    {"Thunder.abk", {"thunder.txt", 64, 48, 10}},
    {"ascensore.abk", {"ascensore.txt", 64, 64, 1}},
    {"porta_ascensore.abk", {"porta_ascensore.txt", 64, 64, 3}},
    {"porta0.abk", {"porta0.txt", 32, 48, 2}},
    {"porta1.abk", {"porta1.txt", 32, 48, 2}},
    {"porta2.abk", {"porta2.txt", 32, 48, 2}},
};

// The walkers' files hold their four steps to the right; the hero comes first.
constexpr DrawnBank Walkers[] = {
    {"Snorl_wumple.abk", {"snorl_wumple.txt", 32, 34, 4}},
    {"omino_bianco.abk", {"omino_bianco.txt", 32, 32, 4}},
    {"carrello.abk", {"carrello.txt", 32, 32, 4}},
    {"omino_nero.abk", {"omino_nero.txt", 32, 32, 4}},
};

constexpr CellSource BuildingTiles = {"building_tiles.txt", 16, 16, 15};
constexpr CellSource LogoLetters = {"quillmoor_letters.txt", 40, 50, 7};
constexpr CellSource LogoQuill = {"quillmoor_quill.txt", 72, 104, 1};
constexpr CellSource WindowIcon = {"icon.txt", 32, 32, 1};

class PictureWriter {
 public:
  PictureWriter(const std::filesystem::path& Assets, const std::filesystem::path& Program)
      : Sources(Assets / "pictures"),
        GameData(Program / "gamedata"),
        PaletteRead(ReadPalette(Sources / "palette.txt")) {
    CheckEightBitColours(PaletteRead);
  }

  std::vector<Picture> Cells(const CellSource& Source) const {
    return ReadCells(Sources / Source.File, PaletteRead, Source.CellWidth, Source.CellHeight,
                     Source.Cells);
  }

  // A bank at 16 bits (5-6-5, no palette), so that magenta is exactly 0xF81F.
  void Bank(const std::string& Name, const Picture& Image) const {
    WriteBankFile((GameData / Name).string(),
                  Rgb565Picture(Image.Width, Image.Height, Image.Pixels));
  }

  const Palette& Colours() const { return PaletteRead; }

 private:
  const std::filesystem::path Sources;
  const std::filesystem::path GameData;
  const Palette PaletteRead;
};

}  // namespace

void WritePictures(const std::filesystem::path& Assets, const std::filesystem::path& Program) {
  const PictureWriter Writer(Assets, Program);
  const std::vector<Picture> FontCells = Writer.Cells(Font.Source);
  Writer.Bank(Font.Bank, CellRow(FontCells));
  for (const DrawnBank& Drawn : DrawnBanks) {
    Writer.Bank(Drawn.Bank, CellRow(Writer.Cells(Drawn.Source)));
  }

  // The full-screen frame shows the hero and the three after him.
  FrameCast Cast;
  for (const DrawnBank& Walker : Walkers) {
    const std::vector<Picture> WalkRight = Writer.Cells(Walker.Source);
    Writer.Bank(Walker.Bank, CellRow(WalkBothWays(WalkRight)));
    if (&Walker == &Walkers[0]) {
      Cast.Hero = WalkRight.front();
    } else {
      Cast.Chasers.push_back(WalkRight.front());
    }
  }
  Cast.Font = FontCells;
  Writer.Bank("background_game.abk", FullScreenFrame(Cast, Writer.Colours()));

  // One set of tiles serves both layers: the foreground as drawn, the
  // background laid over the wallpaper.
  const std::vector<Picture> Tiles = Writer.Cells(BuildingTiles);
  Writer.Bank("foreground.abk", CellRow(Tiles));
  Writer.Bank("background.abk", CellRow(BackgroundTiles(Tiles)));

  Writer.Bank("Quillmoor.abk", QuillmoorLogo(Writer.Cells(LogoLetters),
                                             Writer.Cells(LogoQuill).front(), Writer.Colours()));

  WriteBytes((Program / "icon.bmp").string(), EncodeBmp(Writer.Cells(WindowIcon).front()));
}
