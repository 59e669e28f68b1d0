#pragma once

// What the build writes into the program's folder beside the program; never the files the
// program itself writes there.
inline constexpr const char* ProgramDataFiles[] = {"gamedata", "snorl.dat", "icon.bmp",
                                                   "snorltandry.mid"};
