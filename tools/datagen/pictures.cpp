#include <string>

#include "tools/bank_writer/bank_writer.h"
#include "tools/datagen/bmp_file.h"
#include "tools/datagen/cell_file.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/picture_builders.h"

namespace {

// A bank whose cells come, as they stand, from one file of assets/pictures/.
struct DrawnBank {
  const char* Bank;
  const char* Source;
  int CellWidth;
  int CellHeight;
  int Cells;
};

constexpr DrawnBank DrawnBanks[] = {
    {"char16x16.abk", "char16x16.txt", 16, 16, 81},
    {"Thunder.abk", "thunder.txt", 64, 48, 10},
    {"ascensore.abk", "ascensore.txt", 64, 64, 1},
    {"porta_ascensore.abk", "porta_ascensore.txt", 64, 64, 3},
    {"porta0.abk", "porta0.txt", 32, 48, 2},
    {"porta1.abk", "porta1.txt", 32, 48, 2},
    {"porta2.abk", "porta2.txt", 32, 48, 2},
};

// The walkers' files hold their four steps to the right.
constexpr DrawnBank Walkers[] = {
    {"Snorl_wumple.abk", "snorl_wumple.txt", 32, 34, 4},
    {"omino_bianco.abk", "omino_bianco.txt", 32, 32, 4},
    {"carrello.abk", "carrello.txt", 32, 32, 4},
    {"omino_nero.abk", "omino_nero.txt", 32, 32, 4},
};

class PictureWriter {
 public:
  PictureWriter(const std::filesystem::path& Assets, const std::filesystem::path& Program)
      : Sources(Assets / "pictures"),
        GameData(Program / "gamedata"),
        Colours(ReadPalette(Sources / "palette.txt")) {}

  std::vector<Picture> Cells(const DrawnBank& From) const {
    return ReadCells(Sources / From.Source, Colours, From.CellWidth, From.CellHeight, From.Cells);
  }

  void Bank(const std::string& Name, const Picture& Image) const {
    WriteBankFile((GameData / Name).string(),
                  Rgb565Picture(Image.Width, Image.Height, Image.Pixels));
  }

  const std::filesystem::path Sources;
  const std::filesystem::path GameData;
  const Palette Colours;
};

}  // namespace

void WritePictures(const std::filesystem::path& Assets, const std::filesystem::path& Program) {
  const PictureWriter Writer(Assets, Program);
  for (const DrawnBank& Drawn : DrawnBanks) Writer.Bank(Drawn.Bank, CellRow(Writer.Cells(Drawn)));

  // The full-screen frame shows the hero (the first walker) and the three after him.
  FrameCast Cast;
  for (const DrawnBank& Walker : Walkers) {
    const std::vector<Picture> WalkRight = Writer.Cells(Walker);
    Writer.Bank(Walker.Bank, CellRow(WalkBothWays(WalkRight)));
    if (&Walker == &Walkers[0]) {
      Cast.Hero = WalkRight.front();
    } else {
      Cast.Chasers.push_back(WalkRight.front());
    }
  }

  // One set of tiles serves both layers: the foreground as drawn, the
  // background laid over the wallpaper.
  const std::vector<Picture> Tiles = Writer.Cells({"", "building_tiles.txt", 16, 16, 15});
  Writer.Bank("foreground.abk", CellRow(Tiles));
  Writer.Bank("background.abk", CellRow(BackgroundTiles(Tiles)));

  const std::vector<Picture> Letters = Writer.Cells({"", "quillmoor_letters.txt", 40, 50, 7});
  const Picture Quill = Writer.Cells({"", "quillmoor_quill.txt", 72, 104, 1}).front();
  Writer.Bank("Quillmoor.abk", QuillmoorLogo(Letters, Quill, Writer.Colours));

  Cast.Font = Writer.Cells(DrawnBanks[0]);
  Writer.Bank("background_game.abk", FullScreenFrame(Cast, Writer.Colours));

  const Picture Icon = Writer.Cells({"", "icon.txt", 32, 32, 1}).front();
  WriteBytes((Program / "icon.bmp").string(), EncodeBmp(Icon));
}
