/*
 * Keeps the best score in memory and passes it to and from its file as four bytes, through the
 * record functions.
 */
#include "game/records/hi_score.h"

#include <array>
#include <cstddef>

#include "game/records/record_file.h"

uint32_t HiScore = 0;

namespace {

// The file holds the lowest-order byte first, whatever the machine.
std::array<std::byte, 4> LittleEndian(uint32_t Value) {
  return {std::byte(Value), std::byte(Value >> 8), std::byte(Value >> 16), std::byte(Value >> 24)};
}

uint32_t FromLittleEndian(const std::array<std::byte, 4>& Bytes) {
  return uint32_t(Bytes[0]) | uint32_t(Bytes[1]) << 8 | uint32_t(Bytes[2]) << 16 |
         uint32_t(Bytes[3]) << 24;
}

}  // namespace

bool LoadHiScore() {
  // Starts from the current score, so that bytes missing from a short file keep their value:
  // 0x01020304 and a one-byte file holding FF give 0x010203FF.
  std::array<std::byte, 4> Bytes = LittleEndian(HiScore);
  if (!LoadRecord(HiScoreFileName, Bytes)) return false;
  HiScore = FromLittleEndian(Bytes);
  return true;
}

bool SaveHiScore() { return SaveRecord(HiScoreFileName, LittleEndian(HiScore)); }
