/*
 * Reads the link through an error_code, so failure gives an empty string, not an exception.
 */
#include "platform/program_file.h"

#include <filesystem>
#include <system_error>

std::string ProgramFileName() {
  std::error_code Failed;
  const std::filesystem::path Path = std::filesystem::read_symlink("/proc/self/exe", Failed);
  return Failed ? std::string() : Path.string();
}
