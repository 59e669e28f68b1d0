/*
 * Checks how a command line is split into words, with a table of lines and the words expected from
 * them. The first word, the program, follows rules of its own: a backslash in it is an ordinary
 * character even before a quote. In the later words backslashes before a quote are paired off, and
 * an odd one makes the quote literal.
 */
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SplitCommandLine, FollowsTheWindowsRules) {
  struct Row {
    const char* Name;
    std::string Line;
    std::vector<std::string> Words;
  };
  // Raw strings show the characters just as the splitter gets them. In an argument, three
  // backslashes and a quote give one backslash and a literal quote, while four and a quote give
  // two backslashes and a quote that groups. In the program's word the quotes only group, so
  // "C:\dir\"x is C:\dir\x. A blank at the very start ends an empty program word, so blanks alone
  // give one empty word, but an empty line gives no words at all.
  const Row Rows[] = {
      {"plain words", "prog a b", {"prog", "a", "b"}},
      {"tabs separate", "prog\ta\t\tb", {"prog", "a", "b"}},
      {"runs of blanks", "prog  \t a   b", {"prog", "a", "b"}},
      {"trailing blanks dropped", "prog a \t ", {"prog", "a"}},
      {"no arguments", "prog", {"prog"}},
      {"blanks inside quotes", R"(prog "a b" c)", {"prog", "a b", "c"}},
      {"tab inside quotes", "prog \"a\tb\"", {"prog", "a\tb"}},
      {"quotes within a word", R"(prog a"b c"d)", {"prog", "ab cd"}},
      {"empty quoted argument", R"(prog "" b)", {"prog", "", "b"}},
      {"empty quoted argument last", R"(prog "")", {"prog", ""}},
      {"open quote runs to the end", R"(prog "a b  )", {"prog", "a b  "}},
      {"two backslashes before a quote", R"(prog a\\"b c")", {"prog", R"(a\b c)"}},
      {"four backslashes before a quote", R"(prog a\\\\"b")", {"prog", R"(a\\b)"}},
      {"one backslash before a quote", R"(prog a\"b)", {"prog", R"(a"b)"}},
      {"three backslashes before a quote", R"(prog a\\\"b)", {"prog", R"(a\"b)"}},
      {"escaped quotes do not group", R"(prog \"a b\")", {"prog", R"("a)", R"(b")"}},
      {"escaped quote inside quotes", R"(prog "a\" b")", {"prog", R"(a" b)"}},
      {"backslashes elsewhere are literal", R"(prog a\\b\c d\)", {"prog", R"(a\\b\c)", R"(d\)"}},
      {"backslashes before a blank", R"(prog a\\ b)", {"prog", R"(a\\)", "b"}},
      {"doubled quote closes and reopens", R"(prog "a""b" "c"" d")", {"prog", "ab", "c d"}},
      {"program keeps its backslashes",
       R"(C:\games\door.exe a\b)",
       {R"(C:\games\door.exe)", R"(a\b)"}},
      {"quoted program with blanks",
       R"("C:\Program Files\door.exe" a)",
       {R"(C:\Program Files\door.exe)", "a"}},
      {"backslash before a quote in the program", R"("C:\dir\"x a)", {R"(C:\dir\x)", "a"}},
      {"quotes within the program", R"(pro"g r"am a)", {"prog ram", "a"}},
      {"program ends only at a blank", R"("prog"a b)", {"proga", "b"}},
      {"empty quoted program", R"("" a)", {"", "a"}},
      {"leading blank gives an empty program", " prog a", {"", "prog", "a"}},
      {"blanks only", " \t ", {""}},
      {"empty line", "", {}},
  };
  for (const Row& R : Rows) EXPECT_EQ(SplitCommandLine(R.Line), R.Words) << R.Name;
}
