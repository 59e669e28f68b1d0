/*
 * Runs the saves of the settings and the best score against a real folder and then compares bytes,
 * file names, modes and the values in memory. Most tests walk SaveCases, so both files go through
 * the same steps: empty the folder, put something in the way, set the values, save, look at the
 * folder. The fixture makes its folder the current one, so a bare file name and Folder.Path() lead
 * to the same place.
 */
#include "game/records/record_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/process.h"
#include "tests/game/records/saved_files_test.h"

using namespace std::string_literals;

namespace {

struct SaveCase {
  const char* FileName;
  bool (*Save)();
  std::string Bytes;  // of the values that SetValues gives
};

// The s suffix keeps the zero bytes, at which a plain literal would end. 10000 is 0x2710, so its
// four bytes, lowest first, are 10 27 00 00.
const SaveCase SaveCases[] = {{SettingsFileName, SaveSettings, "\x01\x08\x00"s},
                              {HiScoreFileName, SaveHiScore, "\x10\x27\x00\x00"s}};

// Makes every write fail, as a full disk would; a file size limit of 0 holds for
// root as well. Returns what undoes it.
std::function<void()> LimitFileSizeToZero() {
  rlimit Old{};
  getrlimit(RLIMIT_FSIZE, &Old);
  // A write past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored the write fails with an error instead.
  const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit Zero = Old;
  // The hard limit stays as it was, so the soft one can be raised again without privileges.
  Zero.rlim_cur = 0;
  setrlimit(RLIMIT_FSIZE, &Zero);
  return [Old, OldHandler] {
    // The limit goes back before the handler, so no write meets a limit of 0 with the signal's old
    // handling.
    setrlimit(RLIMIT_FSIZE, &Old);
    std::signal(SIGXFSZ, OldHandler);
  };
}

}  // namespace

class SaveTest : public SavedFilesTest {
 protected:
  void SetValues() {
    Settings = {1, 8, 0};
    HiScore = 10000;
  }
  bool ValuesKept() const { return Settings == TSettings{1, 8, 0} && HiScore == 10000; }
  // Needed before each case: both files share one folder, and FolderNames is compared with an
  // exact set.
  void EmptyFolder() {
    for (const auto& Entry : std::filesystem::directory_iterator(Folder.Path())) {
      // remove_all also takes folders, such as the one a test puts in the file's place.
      std::filesystem::remove_all(Entry.path());
    }
  }
};

TEST_F(SaveTest, ReplacesALongerFileWithExactlyTheRecordAndNothingElse) {
  for (const SaveCase& C : SaveCases) {
    EmptyFolder();
    // Ten bytes are longer than either record. Three bytes written over them without cutting the
    // file would leave "3456789" behind.
    WriteFileBytes(C.FileName, "0123456789");
    SetValues();
    EXPECT_TRUE(C.Save()) << C.FileName;
    EXPECT_EQ(ReadFileBytes(C.FileName), C.Bytes) << C.FileName;
    EXPECT_EQ(FolderNames(), std::set<std::string>{C.FileName}) << C.FileName;
  }
}

TEST_F(SaveTest, ANewFileTakesReadableModeLessTheUmask) {
  struct Row {
    mode_t Umask, Mode;
  };
  struct ScopedUmask {
    // umask sets the new mask and returns the former one, which the destructor puts back. The mask
    // holds for the whole process, so it must not outlast its row.
    explicit ScopedUmask(mode_t Mask) : Old(umask(Mask)) {}
    ~ScopedUmask() { umask(Old); }
    mode_t Old;
  };
  // Both modes are 0666 without the mask's bits: 0666 & ~022 is 0644, and 0666 & ~077 is 0600.
  for (const Row& R : {Row{022, 0644}, Row{077, 0600}}) {
    EmptyFolder();
    const ScopedUmask Mask(R.Umask);
    SetValues();
    for (const SaveCase& C : SaveCases) {
      ASSERT_TRUE(C.Save()) << C.FileName;
      struct stat Status {};
      ASSERT_EQ(stat(C.FileName, &Status), 0);
      // st_mode holds the file type as well; & 0777 leaves the permission bits.
      EXPECT_EQ(Status.st_mode & 0777, R.Mode)
          << C.FileName << " with umask 0" << std::oct << R.Umask;
    }
  }
}

TEST_F(SaveTest, AFailedSaveKeepsTheOldFileAndTheValuesAndLeavesNoTemporaryFile) {
  struct Way {
    const char* Name;
    std::function<std::function<void()>()> Break;  // returns what mends it
  };
  // Permissions are the player's: tests/game/records/player_saves_test.cpp.
  const Way Ways[] = {{"file size limit of 0 bytes", LimitFileSizeToZero}};
  for (const Way& W : Ways) {
    for (const SaveCase& C : SaveCases) {
      EmptyFolder();
      WriteFileBytes(C.FileName, "old bytes");
      SetValues();
      bool Saved = true;
      {
        // Nothing may be reported while writes fail: the test's own output is a file too.
        const std::function<void()> Mend = W.Break();
        Saved = C.Save();
        Mend();
      }
      EXPECT_FALSE(Saved) << W.Name << ": " << C.FileName;
      EXPECT_TRUE(ValuesKept()) << W.Name << ": " << C.FileName;
      EXPECT_EQ(ReadFileBytes(C.FileName), "old bytes") << W.Name << ": " << C.FileName;
      EXPECT_EQ(FolderNames(), std::set<std::string>{C.FileName}) << W.Name << ": " << C.FileName;
    }
  }
}

TEST_F(SaveTest, SavesFailInAFolderThatIsGone) {
  const std::filesystem::path Gone = Folder.Path() / "gone";
  std::filesystem::create_directory(Gone);
  SetValues();
  {
    ScopedChdir InGone(Gone);
    // The process still stands in the folder when it goes, so a relative name can no longer be
    // created there.
    std::filesystem::remove(Gone);
    for (const SaveCase& C : SaveCases) EXPECT_FALSE(C.Save()) << C.FileName;
  }
  EXPECT_TRUE(ValuesKept());
  EXPECT_TRUE(FolderNames().empty());
}

TEST_F(SaveTest, AFolderInTheFilesPlaceFailsTheSaveAndLeavesNoTemporaryFile) {
  for (const SaveCase& C : SaveCases) {
    EmptyFolder();
    // Even an empty folder can neither be opened for writing nor be replaced by renaming a file
    // onto it.
    std::filesystem::create_directory(C.FileName);
    SetValues();
    EXPECT_FALSE(C.Save()) << C.FileName;
    EXPECT_TRUE(ValuesKept()) << C.FileName;
    EXPECT_TRUE(std::filesystem::is_directory(C.FileName)) << C.FileName;
    EXPECT_EQ(FolderNames(), std::set<std::string>{C.FileName}) << C.FileName;
  }
}

TEST_F(SaveTest, ClearsAwayWhatCrashedSavesOfTheFileLeftAndNothingElse) {
  // A process that has ended; its id is not given again so soon.
  const std::optional<pid_t> Ended = StartProcess({"true"});
  ASSERT_TRUE(Ended.has_value());
  // An ended process keeps its id until it is waited for, so the wait has to come before the id
  // counts as free.
  ASSERT_EQ(WaitForProcess(*Ended), 0);
  const std::string Dead = std::to_string(*Ended);
  const std::string Own = std::to_string(getpid());
  struct Row {
    std::string Name;  // after the file's name
    bool Removed;
  };
  // Removed are names with a process id, a number and .tmp whose process has ended or is this one.
  // Kept are those of a running process, those without a proper number and those that end in
  // something else.
  const Row Rows[] = {
      {"." + Dead + "-0.tmp", true},      {"." + Dead + "-17.tmp", true},
      {"." + Own + "-3.tmp", true},       {".1-0.tmp", false},  // process 1 always runs
      {"." + Dead + "-x.tmp", false},     {"." + Dead + ".tmp", false},
      {"." + Dead + "-0.tmp.old", false}, {".bak", false},
  };
  for (const SaveCase& C : SaveCases) {
    EmptyFolder();
    // A leftover of the other record from the same ended process: only the file name in front
    // tells the two apart.
    const std::string Other =
        std::string(C.FileName == SettingsFileName ? HiScoreFileName : SettingsFileName) + "." +
        Dead + "-0.tmp";
    WriteFileBytes(Other, "another file's");
    std::set<std::string> Kept = {C.FileName, Other};
    for (const Row& R : Rows) {
      WriteFileBytes(C.FileName + R.Name, "left by a save");
      if (!R.Removed) Kept.insert(C.FileName + R.Name);
    }
    SetValues();
    EXPECT_TRUE(C.Save()) << C.FileName;
    EXPECT_EQ(FolderNames(), Kept) << C.FileName;
  }
}
