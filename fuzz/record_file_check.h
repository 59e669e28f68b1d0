#pragma once

// The settings and best-score files: a record read from the front of a file of a fixed name in
// the current folder. Their fuzzers work in a private temporary folder that goes when the fuzzer
// ends, and load any bytes as the file over a record that holds other values.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "tests/support/platform/temp_dir.h"

// Makes a fresh temporary folder the current folder until the fuzzer ends.
inline void EnterRecordFileFolder() {
  static TempDir Folder;
  static ScopedChdir InFolder(Folder.Path());
}

[[noreturn]] inline void StopRecordFileFuzzer(const char* Fuzzer, const char* What,
                                              std::size_t Size) {
  std::fprintf(stderr, "%s: %s, for a file of %zu bytes\n", Fuzzer, What, Size);
  std::abort();
}

// Writes the Size bytes at Data as the file FileName, sets Record to Before and calls Load. The
// load must succeed, copy the first min(Size, sizeof Record) bytes of the file into the record's
// bytes in order, keep the rest of Before's bytes, and leave the file as it was; anything else
// stops the fuzzer. Before should hold a different value in each byte, so that each kept byte
// still shows its own.
template <typename TRecord, typename TLoad>
void CheckRecordFileLoad(const char* Fuzzer, const char* FileName, TRecord& Record,
                         const TRecord& Before, TLoad Load, const uint8_t* Data, std::size_t Size) {
  static_assert(std::is_trivially_copyable_v<TRecord>);
  const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
  WriteFileBytes(FileName, Bytes);
  Record = Before;
  if (!Load()) StopRecordFileFuzzer(Fuzzer, "a readable file did not load", Size);

  unsigned char Loaded[sizeof(TRecord)];
  unsigned char Kept[sizeof(TRecord)];
  std::memcpy(Loaded, &Record, sizeof Loaded);
  std::memcpy(Kept, &Before, sizeof Kept);
  for (std::size_t i = 0; i < sizeof Loaded; ++i) {
    if (i < Size && Loaded[i] != Data[i]) {
      StopRecordFileFuzzer(Fuzzer, "a byte of the file was not copied", Size);
    }
    if (i >= Size && Loaded[i] != Kept[i]) {
      StopRecordFileFuzzer(Fuzzer, "a byte beyond the file was not kept", Size);
    }
  }
  std::string After;
  try {
    After = ReadFileBytes(FileName);
  } catch (const std::runtime_error&) {
    StopRecordFileFuzzer(Fuzzer, "loading changed the file", Size);
  }
  if (After != Bytes) StopRecordFileFuzzer(Fuzzer, "loading changed the file", Size);
}
