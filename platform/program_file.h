#pragma once

#include <string>

// The running program file's full name, from /proc/self/exe; empty when the system cannot tell.
std::string ProgramFileName();
