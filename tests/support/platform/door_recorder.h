#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "tests/support/platform/scoped_variable.h"
#include "tests/support/platform/temp_dir.h"

// The path of door_recorder, a program built with the tests to stand in for a door's program.
// Each run appends to the file named by the variable DOOR_RECORDER_LOG one line:
//   argv="<argument 0>" "<argument 1>" ...; cwd="<current folder>"; fds=0 1 2
// Inside the quotes a backslash, a double quote and a control byte are escaped (\\, \", \xHH);
// fds lists the descriptors it was started with, in rising order.
inline const std::string DoorRecorder = DOOR_RECORDER;

// The recorder's fds for a child that got only the standard descriptors: those of 0, 1 and 2
// that are open here ("0 1 2" unless the tests run with one of them shut).
inline std::string StandardDescriptors() {
  std::string Open;
  for (int Descriptor = 0; Descriptor <= 2; ++Descriptor) {
    if (fcntl(Descriptor, F_GETFD) == -1) continue;
    if (!Open.empty()) Open += ' ';
    Open += std::to_string(Descriptor);
  }
  return Open;
}

// The line the recorder writes for the given argv field (each argument quoted and escaped) and
// current folder, when it got only the standard descriptors.
inline std::string RecordedLine(const std::string& Arguments, const std::string& Folder) {
  return "argv=" + Arguments + "; cwd=\"" + Folder + "\"; fds=" + StandardDescriptors() + "\n";
}

// The recorder's log file, named in the environment (DOOR_RECORDER_LOG) while the object lives.
class DoorRecorderLog {
 public:
  explicit DoorRecorderLog(std::string Path)
      : LogPath(std::move(Path)), Variable("DOOR_RECORDER_LOG", LogPath) {}

  // What the recorder wrote; empty when it never ran.
  std::string Log() const {
    return std::filesystem::exists(LogPath) ? ReadFileBytes(LogPath) : std::string();
  }

 private:
  std::string LogPath;
  ScopedVariable Variable;
};

// A temporary folder holding the recorder's log, named in the environment during the test.
class DoorRecorderTest : public ::testing::Test {
 protected:
  // What the recorder wrote; empty when it never ran.
  std::string Log() const { return Recorder.Log(); }

  TempDir Folder;
  DoorRecorderLog Recorder{Folder.File("recorder.log")};
};
