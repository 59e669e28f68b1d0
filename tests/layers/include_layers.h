#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The source tree's layers, lowest first: a file may include the headers of its own layer and of
// the layers below it, never of one above.
//   writers   tools/bank_writer, tools/wave_writer: the bank and wave file writers, which stand
//             on nothing of ours (the data generator and the tests' fixtures both use them)
//   platform  platform/: our stand-ins for the original's platform
//   engine    engine/: sprites, the engine, sounds, the window
//   data      data/: the constants that the game and the build's tools share
//   tools     tools/datagen, tools/scrambler: programs run at build time, on the engine's
//             header-only alphabet and data/
//   game      game/
//   launcher  launcher/
//   top       bench/, fuzz/, and this check: they may use everything
// A test folder ranks with the layer it tests: tests/<layer>, tests/<layer>_x11 and
// tests/support/<layer> (tests/support/x11 ranks with the platform); the game's whole-program
// suites (e2e, replay, soak, valgrind) rank with the game, the built program's (e2e_x11) with
// the launcher.
// Across the sides: product code never includes a test's header, and the tests' support never
// includes a header of one test program's own folder.

// Every include of the tree at Root that breaks the rules, as "<file>:<line>: <what is wrong>",
// with the file's path from Root; a file or header in a folder that has no layer is named too.
std::vector<std::string> IncludeFaults(const std::filesystem::path& Root);
