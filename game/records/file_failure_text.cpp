/*
 * Builds the failure messages with the file name in double quotes; showing them is left to the
 * caller.
 */
#include "game/records/file_failure_text.h"

std::string OpenFailureText(std::string_view FileName) {
  return "Unable to open file \"" + std::string(FileName) + "\"";
}

std::string CreateFailureText(std::string_view FileName) {
  return "Unable to create file \"" + std::string(FileName) + "\"";
}
