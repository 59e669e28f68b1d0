// Any bytes as the settings file setting.dat, loaded over settings that hold other values. The
// load must succeed, copy the first min(size, 3) bytes of the file in order, keep the rest of
// the settings as they were, and leave the file as it was.

#include <cstdint>

#include "fuzz/record_file_check.h"
#include "game/records/settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterRecordFileFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  constexpr TSettings Before{0xA5, 0x5A, 0xC3};
  CheckRecordFileLoad("settings_file_fuzzer", SettingsFileName, Settings, Before, LoadSettings,
                      Data, Size);
  return 0;
}
