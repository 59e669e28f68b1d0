#pragma once

#include <string>
#include <string_view>

// The messages for a settings or best-score file, for a caller that shows them.
std::string OpenFailureText(std::string_view FileName);
std::string CreateFailureText(std::string_view FileName);
