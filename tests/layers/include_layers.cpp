/*
 * Finds includes that break the layer rules by comparing path prefixes and the text of include
 * lines; nothing is preprocessed and no header is opened by way of an include. IncludeFaults
 * gathers and sorts the sources, CheckFile reads each one line by line, IncludedHeader picks out
 * the quoted name, and IncludeFault judges it. File and header are placed by the same lookup,
 * FolderOf, in constant tables, so a new folder needs a row there before its files pass.
 */
#include "tests/layers/include_layers.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>

namespace {

// The order is the rule itself: IncludeFault compares these values with >, so a new layer must
// stand between the one it builds on and the one that builds on it.
enum class TLayer { Writers, Platform, Engine, Data, Tools, Game, Launcher, Top };

// Product code, the tests' support libraries, and the test programs (with bench/ and fuzz/).
enum class TSide { Product, Support, Suite };

// In Folders the prefix ends in a slash, so that "game/" does not take in a folder whose name
// merely begins with "game". In Generated it is the whole name of the header.
struct TFolder {
  std::string_view Prefix;
  TLayer Layer;
  TSide Side;
};

// The longest prefix that a path starts with gives its place.
constexpr TFolder Folders[] = {
    {"tools/bank_writer/", TLayer::Writers, TSide::Product},
    {"tools/wave_writer/", TLayer::Writers, TSide::Product},
    {"platform/", TLayer::Platform, TSide::Product},
    {"engine/", TLayer::Engine, TSide::Product},
    {"data/", TLayer::Data, TSide::Product},
    {"tools/", TLayer::Tools, TSide::Product},
    {"game/", TLayer::Game, TSide::Product},
    {"launcher/", TLayer::Launcher, TSide::Product},

    {"tests/support/platform/", TLayer::Platform, TSide::Support},
    {"tests/support/x11/", TLayer::Platform, TSide::Support},
    {"tests/support/engine/", TLayer::Engine, TSide::Support},
    {"tests/support/game/", TLayer::Game, TSide::Support},
    {"tests/support/launcher/", TLayer::Launcher, TSide::Support},

    {"tests/platform/", TLayer::Platform, TSide::Suite},
    {"tests/platform_x11/", TLayer::Platform, TSide::Suite},
    {"tests/engine/", TLayer::Engine, TSide::Suite},
    {"tests/engine_x11/", TLayer::Engine, TSide::Suite},
    {"tests/tools/", TLayer::Tools, TSide::Suite},
    {"tests/datagen/", TLayer::Tools, TSide::Suite},
    {"tests/game/", TLayer::Game, TSide::Suite},
    {"tests/game_x11/", TLayer::Game, TSide::Suite},
    {"tests/e2e/", TLayer::Game, TSide::Suite},
    {"tests/replay/", TLayer::Game, TSide::Suite},
    {"tests/soak/", TLayer::Game, TSide::Suite},
    {"tests/valgrind/", TLayer::Game, TSide::Suite},
    {"tests/launcher_x11/", TLayer::Launcher, TSide::Suite},
    {"tests/e2e_x11/", TLayer::Launcher, TSide::Suite},
    {"tests/layers/", TLayer::Top, TSide::Suite},
    {"bench/", TLayer::Top, TSide::Suite},
    {"fuzz/", TLayer::Top, TSide::Suite},
};

// Headers the build writes, by the name they are included by: the dialog's icon, which the
// data generator writes for the launcher.
constexpr TFolder Generated[] = {{"dialog_icon.h", TLayer::Tools, TSide::Product}};

// The folders that hold the sources, from the tree's root.
constexpr std::string_view SourceFolders[] = {"platform", "engine", "data",  "tools", "game",
                                              "launcher", "tests",  "bench", "fuzz"};

const char* LayerName(TLayer Layer) {
  switch (Layer) {
    case TLayer::Writers:
      return "writers";
    case TLayer::Platform:
      return "platform";
    case TLayer::Engine:
      return "engine";
    case TLayer::Data:
      return "data";
    case TLayer::Tools:
      return "tools";
    case TLayer::Game:
      return "game";
    case TLayer::Launcher:
      return "launcher";
    case TLayer::Top:
      return "top";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

// Gives a pointer into the constant tables, valid for the whole run, or null for a path that has
// no layer. Generated names must match in full, since such a header is included without a folder.
const TFolder* FolderOf(const std::string& Path) {
  for (const TFolder& Name : Generated) {
    if (Path == Name.Prefix) return &Name;
  }
  const TFolder* Found = nullptr;
  for (const TFolder& Folder : Folders) {
    // The longer match wins whatever the order of the table: "tools/bank_writer/a.cpp" starts with
    // "tools/" (6 characters) and with "tools/bank_writer/" (18), so it is placed in Writers and
    // not in Tools.
    if (Path.starts_with(Folder.Prefix) &&
        (!Found || Folder.Prefix.size() > Found->Prefix.size())) {
      Found = &Folder;
    }
  }
  return Found;
}

// What is wrong with File including Header, if anything.
std::optional<std::string> IncludeFault(const TFolder& File, const std::string& Header) {
  // The header's name is looked up as written, as a path from the root. A name given relative to
  // the including file, such as "a.h", matches no prefix and is a fault.
  const TFolder* Included = FolderOf(Header);
  if (!Included) return "includes \"" + Header + "\", which lies in no layer";
  // The layer is checked before the side, and the first broken rule is the only one told: engine/
  // including tests/support/game/ is reported for its layer, not for reaching into the tests. An
  // equal layer passes.
  if (Included->Layer > File.Layer) {
    return "includes \"" + Header + "\" of the " + LayerName(Included->Layer) +
           " layer, above its own " + LayerName(File.Layer) + " layer";
  }
  if (File.Side == TSide::Product && Included->Side != TSide::Product) {
    return "includes \"" + Header + "\" of the tests into product code";
  }
  // Suite files have no check of their own side: they may include product code, support and other
  // suites, as long as the layer is not above theirs.
  if (File.Side == TSide::Support && Included->Side == TSide::Suite) {
    return "includes \"" + Header + "\" of one test program's own folder into the tests' support";
  }
  return std::nullopt;
}

// The header that a line `#include "..."` names; nothing for any other line.
std::optional<std::string> IncludedHeader(std::string_view Line) {
  // Shortens Line itself, which is this function's own view; the caller's text stays as it was.
  const auto SkipBlanks = [&Line] {
    while (!Line.empty() && (Line.front() == ' ' || Line.front() == '\t')) Line.remove_prefix(1);
  };
  SkipBlanks();
  if (!Line.starts_with('#')) return std::nullopt;
  Line.remove_prefix(1);
  SkipBlanks();
  if (!Line.starts_with("include")) return std::nullopt;
  Line.remove_prefix(std::string_view("include").size());
  SkipBlanks();
  // Headers in angle brackets leave here, so system and library headers are never judged. So does
  // #include_next, whose underscore stands where the quote is expected.
  if (!Line.starts_with('"')) return std::nullopt;
  Line.remove_prefix(1);
  const std::size_t End = Line.find('"');
  if (End == std::string_view::npos) return std::nullopt;
  // Copied into a string of its own, since Line only views the caller's buffer.
  return std::string(Line.substr(0, End));
}

bool IsSource(const std::filesystem::path& Path) {
  return Path.extension() == ".h" || Path.extension() == ".cpp";
}

void CheckFile(const std::filesystem::path& Root, const std::filesystem::path& Path,
               std::vector<std::string>& Faults) {
  // The prefixes are written from the root with forward slashes, so the path is brought into that
  // form before the lookup.
  const std::string Name = Path.lexically_relative(Root).generic_string();
  const TFolder* File = FolderOf(Name);
  // A file without a layer has nothing to compare its includes with, so it gives one fault with no
  // line number and is not read.
  if (!File) {
    Faults.push_back(Name + ": lies in no layer");
    return;
  }
  std::ifstream In(Path);
  int LineNumber = 0;
  for (std::string Line; std::getline(In, Line);) {
    // Counted for every line, before the skip below, so that the number is the line's place in the
    // file, from 1.
    ++LineNumber;
    const std::optional<std::string> Header = IncludedHeader(Line);
    if (!Header) continue;
    if (const auto Fault = IncludeFault(*File, *Header)) {
      Faults.push_back(Name + ":" + std::to_string(LineNumber) + ": " + *Fault);
    }
  }
}

}  // namespace

std::vector<std::string> IncludeFaults(const std::filesystem::path& Root) {
  std::vector<std::filesystem::path> Files;
  for (const std::string_view Folder : SourceFolders) {
    const std::filesystem::path Top = Root / Folder;
    // A tree need not have all the folders; a missing one is passed over, where the iterator would
    // throw.
    if (!std::filesystem::is_directory(Top)) continue;
    for (const auto& Entry : std::filesystem::recursive_directory_iterator(Top)) {
      if (Entry.is_regular_file() && IsSource(Entry.path())) Files.push_back(Entry.path());
    }
  }
  // Directory iteration has no set order; sorting gives the same list of faults on every run and
  // machine.
  std::sort(Files.begin(), Files.end());
  std::vector<std::string> Faults;
  for (const std::filesystem::path& Path : Files) CheckFile(Root, Path, Faults);
  return Faults;
}
