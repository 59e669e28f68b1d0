// Any bytes as the settings file setting.dat, loaded over settings that hold other values. The
// load must succeed, copy the first min(size, 3) bytes of the file in order, keep the rest of
// the settings as they were, and leave the file as it was.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/record_file_folder.h"
#include "game/settings.h"

namespace {

[[noreturn]] void Fail(const char* What, std::size_t Size) {
  std::fprintf(stderr, "settings_file_fuzzer: %s, for a file of %zu bytes\n", What, Size);
  std::abort();
}

// Values no file byte is assumed to hold: each kept byte must still show its own.
constexpr TSettings Before{0xA5, 0x5A, 0xC3};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterRecordFileFolder("settings_file_fuzzer", SettingsFileName);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  WriteRecordFile(SettingsFileName, Data, Size);
  Settings = Before;
  if (!LoadSettings()) Fail("a readable file did not load", Size);

  unsigned char Loaded[sizeof(TSettings)];
  unsigned char Kept[sizeof(TSettings)];
  std::memcpy(Loaded, &Settings, sizeof Loaded);
  std::memcpy(Kept, &Before, sizeof Kept);
  for (std::size_t i = 0; i < sizeof Loaded; ++i) {
    if (i < Size && Loaded[i] != Data[i]) Fail("a byte of the file was not copied", Size);
    if (i >= Size && Loaded[i] != Kept[i]) Fail("a byte beyond the file was not kept", Size);
  }
  if (!RecordFileHolds(SettingsFileName, Data, Size)) Fail("loading changed the file", Size);
  return 0;
}
