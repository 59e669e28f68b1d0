#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits a command line into words as a Windows program receives them.
//
// Blanks (space, tab) outside double quotes separate words; blanks at the end are dropped.
// A double quote opens or closes a quoted part, in which blanks belong to the word.
// Before a double quote, 2n backslashes give n backslashes and the quote acts as above;
// 2n + 1 give n backslashes and a literal quote. Other backslashes are literal, and so is
// every backslash of the first word, the program, which is a Windows path: it ends at the
// first blank outside quotes and loses its quotes. A line that begins with a blank therefore
// names an empty program. An empty line has no words.
std::vector<std::string> SplitCommandLine(std::string_view CommandLine);
