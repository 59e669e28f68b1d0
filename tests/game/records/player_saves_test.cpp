#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "game/records/hi_score.h"
#include "game/records/settings.h"
#include "platform/process.h"
#include "tests/support/game/save_as_player.h"
#include "tests/support/platform/temp_dir.h"

using namespace std::string_literals;

namespace {

// Who owns a folder or a file: the player, or root with the player's group (a file shared
// through its group, in a folder the player may not write).
enum class TOwner : uint8_t { Player, Root };

struct TPlace {
  TOwner Owner;
  mode_t Mode;
};

// What stands at the file's name in the program's folder.
enum class TStands : uint8_t {
  Nothing,
  File,
  HardLinkedFile,  // the file, with a second name in the same folder
  LinkToShared,    // a symbolic link to the file in the shared folder
  LinkToNothing,   // a symbolic link to a name in the shared folder where nothing stands
  Fifo,
};

// How the save ends: refused, by a new file renamed into the old one's place (the way that a
// crash cannot tear), or over the old file's bytes, where no new file may take its place.
enum class TSaved : uint8_t { No, Replaced, InPlace };

struct TSaveRow {
  const char* Name;
  TPlace Home;  // the program's folder
  TStands Stands;
  TPlace File;    // the file, where it stands
  TPlace Shared;  // the folder a link leads to
  TSaved Saved;
};

constexpr TPlace PlayersFolder{TOwner::Player, 0755};
constexpr TPlace ClosedFolder{TOwner::Player, 0555};
constexpr TPlace RootsFolder{TOwner::Root, 0755};
constexpr TPlace PlayersFile{TOwner::Player, 0644};
constexpr TPlace GroupsFile{TOwner::Player, 0664};
constexpr TPlace RootsGroupFile{TOwner::Root, 0664};
constexpr TPlace ReadOnlyFile{TOwner::Player, 0444};
constexpr TPlace ClosedFile{TOwner::Player, 0};
constexpr TPlace RootsClosedFile{TOwner::Root, 0};
constexpr TPlace NoFile{TOwner::Player, 0};

// clang-format off
const TSaveRow SaveRows[] = {
    {"a new file", PlayersFolder, TStands::Nothing, NoFile, PlayersFolder, TSaved::Replaced},
    {"a new file in a folder the player may not write", ClosedFolder, TStands::Nothing, NoFile,
     PlayersFolder, TSaved::No},
    {"a new file in a root's folder", RootsFolder, TStands::Nothing, NoFile, PlayersFolder,
     TSaved::No},
    {"the player's file", PlayersFolder, TStands::File, PlayersFile, PlayersFolder,
     TSaved::Replaced},
    {"a file shared with the group keeps its mode", PlayersFolder, TStands::File, GroupsFile,
     PlayersFolder, TSaved::Replaced},
    {"the player's file in a folder the player may not write", ClosedFolder, TStands::File,
     PlayersFile, PlayersFolder, TSaved::InPlace},
    {"a root's file shared with the group, in a root's folder", RootsFolder, TStands::File,
     RootsGroupFile, PlayersFolder, TSaved::InPlace},
    {"a root's file shared with the group, in the player's folder", PlayersFolder, TStands::File,
     RootsGroupFile, PlayersFolder, TSaved::InPlace},
    {"a write-protected file", PlayersFolder, TStands::File, ReadOnlyFile, PlayersFolder,
     TSaved::No},
    {"a file the player may neither read nor write", PlayersFolder, TStands::File, ClosedFile,
     PlayersFolder, TSaved::No},
    {"a root's file the player may neither read nor write", PlayersFolder, TStands::File,
     RootsClosedFile, PlayersFolder, TSaved::No},
    {"a file with a second name", PlayersFolder, TStands::HardLinkedFile, PlayersFile,
     PlayersFolder, TSaved::InPlace},
    {"a link to a shared file", PlayersFolder, TStands::LinkToShared, GroupsFile, PlayersFolder,
     TSaved::Replaced},
    {"a link to a root's shared file in a root's folder", RootsFolder, TStands::LinkToShared,
     RootsGroupFile, RootsFolder, TSaved::InPlace},
    {"a link to a write-protected file", PlayersFolder, TStands::LinkToShared, ReadOnlyFile,
     PlayersFolder, TSaved::No},
    {"a link to where nothing stands yet", PlayersFolder, TStands::LinkToNothing, NoFile,
     PlayersFolder, TSaved::Replaced},
    {"a FIFO", PlayersFolder, TStands::Fifo, PlayersFile, PlayersFolder, TSaved::No},
};
// clang-format on

struct TSaveFile {
  const char* Name;
  std::string Bytes;  // what save_as_player saves
};

const TSaveFile SaveFiles[] = {{SettingsFileName, "\x01\x08\x00"s},
                               {HiScoreFileName, "\x10\x27\x00\x00"s}};

const std::string OldBytes = "old bytes";

bool NeedsRoot(const TSaveRow& Row) {
  return Row.Home.Owner == TOwner::Root || Row.File.Owner == TOwner::Root ||
         Row.Shared.Owner == TOwner::Root;
}

void Own(const std::filesystem::path& Path, TOwner Owner, mode_t Mode) {
  const TPlayer Player = ThePlayer();
  const uid_t User = Owner == TOwner::Root ? 0 : Player.User;
  ASSERT_EQ(lchown(Path.c_str(), User, Player.Group), 0) << Path;
  ASSERT_EQ(chmod(Path.c_str(), Mode), 0) << Path;
}

std::optional<struct stat> StatusOf(const std::filesystem::path& Path) {
  struct stat Status {};
  if (stat(Path.c_str(), &Status) != 0) return std::nullopt;
  return Status;
}

// Every temporary file that a save leaves.
std::vector<std::string> TemporaryFiles(const std::filesystem::path& Folder) {
  std::vector<std::string> Names;
  for (const auto& Entry : std::filesystem::directory_iterator(Folder)) {
    if (Entry.path().extension() == ".tmp") Names.push_back(Entry.path().filename().string());
  }
  return Names;
}

// A program folder and a shared folder under a folder the player may enter; the program's folder
// is given to its row's owner once the row's files stand.
class PlayerSavesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::permissions(Base.Path(), std::filesystem::perms(0755));
    std::filesystem::create_directory(Home);
    std::filesystem::create_directory(Shared);
  }

  // Lays the row out for File, saves as the player and checks every outcome.
  void Check(const TSaveRow& Row, const TSaveFile& File) {
    const std::string Trace = std::string(Row.Name) + ", " + File.Name;
    SCOPED_TRACE(Trace);
    const std::filesystem::path Name = Home / File.Name;
    const bool Linked = Row.Stands == TStands::LinkToShared || Row.Stands == TStands::LinkToNothing;
    const std::filesystem::path Target = Linked ? Shared / File.Name : Name;
    const std::filesystem::path SecondName = Home / "second name";
    const std::filesystem::path LinkText = std::filesystem::path("..") / "shared" / File.Name;
    const bool Existed = Row.Stands != TStands::Nothing && Row.Stands != TStands::LinkToNothing;
    // What the row before left, even when it stopped half way.
    for (const auto& Folder : {Home, Shared}) {
      for (const auto& Entry : std::filesystem::directory_iterator(Folder)) {
        std::filesystem::remove(Entry.path());
      }
    }

    if (Row.Stands == TStands::Fifo) {
      ASSERT_EQ(mkfifo(Target.c_str(), 0644), 0);
    } else if (Existed) {
      WriteFileBytes(Target, OldBytes);
    }
    if (Existed) Own(Target, Row.File.Owner, Row.File.Mode);
    if (Row.Stands == TStands::HardLinkedFile) {
      std::filesystem::create_hard_link(Target, SecondName);
    }
    if (Linked) std::filesystem::create_symlink(LinkText, Name);
    Own(Shared, Row.Shared.Owner, Row.Shared.Mode);
    Own(Home, Row.Home.Owner, Row.Home.Mode);
    const std::optional<struct stat> Before = StatusOf(Target);

    const TPlayer Player = ThePlayer();
    const std::optional<pid_t> Saver =
        StartProcess({SaveAsPlayer, std::to_string(Player.User), std::to_string(Player.Group),
                      Home.string(), File.Name});
    ASSERT_TRUE(Saver.has_value());
    const int Result = WaitForProcess(*Saver);
    // Back to the test's own user, who may look at everything and clear it away.
    Own(Home, TOwner::Player, 0755);
    Own(Shared, TOwner::Player, 0755);
    ASSERT_NE(Result, 2) << "save_as_player could not start";

    const bool Saved = Row.Saved != TSaved::No;
    EXPECT_EQ(Result == 0, Saved);
    if (Linked) {
      EXPECT_TRUE(std::filesystem::is_symlink(Name)) << "the link was replaced";
      if (std::filesystem::is_symlink(Name)) {
        EXPECT_EQ(std::filesystem::read_symlink(Name), LinkText);
      }
    }
    const std::optional<struct stat> After = StatusOf(Target);
    if (!Saved && !Existed) {
      EXPECT_FALSE(After.has_value()) << "a file was made";
    } else {
      ASSERT_TRUE(After.has_value()) << "nothing stands at " << Target;
      if (Row.Stands == TStands::Fifo) {
        EXPECT_TRUE(S_ISFIFO(After->st_mode));
      } else {
        EXPECT_EQ(ReadFileBytes(Target), Saved ? File.Bytes : OldBytes);
      }
      const mode_t Mode = Existed ? Row.File.Mode : 0644;
      EXPECT_EQ(After->st_mode & 07777, Mode)
          << std::oct << "mode 0" << (After->st_mode & 07777) << " instead of 0" << Mode;
      const uid_t Owner = Existed && Row.File.Owner == TOwner::Root ? 0 : Player.User;
      EXPECT_EQ(After->st_uid, Owner);
      EXPECT_EQ(After->st_gid, Player.Group);
    }
    if (Before && After && Row.Saved != TSaved::No) {
      EXPECT_EQ(After->st_ino != Before->st_ino, Row.Saved == TSaved::Replaced)
          << (Row.Saved == TSaved::Replaced ? "written in place" : "replaced by a new file");
    }
    if (Row.Stands == TStands::HardLinkedFile) {
      EXPECT_EQ(ReadFileBytes(SecondName), File.Bytes) << "the second name kept the old bytes";
    }
    EXPECT_EQ(TemporaryFiles(Home), std::vector<std::string>{});
    EXPECT_EQ(TemporaryFiles(Shared), std::vector<std::string>{});
  }

  TempDir Base;
  const std::filesystem::path Home = Base.Path() / "home";
  const std::filesystem::path Shared = Base.Path() / "shared";
};

}  // namespace

// Run as root, the saves run as nobody, so that permissions count; run as anyone else, the rows
// that need a file or folder of root's cannot be laid out and are left out.
TEST_F(PlayerSavesTest, ASaveFailsOnlyWhereCreatingOverTheFileWouldAndKeepsWhatStandsThere) {
  for (const TSaveRow& Row : SaveRows) {
    if (NeedsRoot(Row) && geteuid() != 0) {
      std::cout << "left out, as it needs root: " << Row.Name << "\n";
      continue;
    }
    for (const TSaveFile& File : SaveFiles) Check(Row, File);
  }
}
