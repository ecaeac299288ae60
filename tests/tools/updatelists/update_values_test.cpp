// Version numbers, names that must stay inside their folder, the flip list's lines and backup names.
#include <gtest/gtest.h>

#include "tools/updatelists/flip_list.h"
#include "tools/updatelists/update_paths.h"
#include "tools/updatelists/update_versions.h"

namespace {

// The header decides how many parts are compared: "[7.2]" matches each build of 7.2, while
// "[7.2.14]" already fails on the build. A header without any number matches nothing, so "[]" is
// not a wildcard.
TEST(UpdateVersionsTest, HeadersMatchOneTwoOrThreeNumbersOfTheInstalledVersion) {
  struct Case {
    const char* header;
    bool matches;  // against 7.2.15
  };
  const Case cases[] = {
      {"[7]", true},          {"[7.2]", true},       {"[7.2.15]", true}, {"[7.3]", false},
      {"[7.2.14]", false},    {"[8]", false},        {"[]", false},      {"[0.0.0]", false},
      {"[ 7 . 2 ]\r", true},  {"[7.2.15.99]", true},  // a fourth number is not read
      {"[7x.2]", true},       {"[x7]", false},        // each number is its leading digits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HeaderMatches(ReadVersionNumbers(c.header), {7, 2, 15}), c.matches) << c.header;
  }
}

TEST(UpdateVersionsTest, VersionsCompareByPartsWhileTheirPackedFormSpills) {
  // Packed, the build of 1.2.300 spills into the minor and counts as newer than 1.3.0.
  EXPECT_EQ(PackUpdateVersion(1, 2, 300), 0x1032Cu);
  // 1.2.300 packs to 0x1032C, as 300 is 0x12C and its upper byte lands in the minor's place, while
  // 1.3.0 packs to 0x10300. Ordering must therefore go through IsNewerVersion, which compares part
  // by part, and not through the packed numbers.
  EXPECT_GT(PackUpdateVersion(1, 2, 300), PackUpdateVersion(1, 3, 0));
  EXPECT_FALSE(IsNewerVersion({1, 2, 300}, {1, 3, 0}));
  EXPECT_TRUE(IsNewerVersion({1, 3, 1}, {1, 3, 0}));
  // The major decides first, so large minor and build numbers cannot outweigh it.
  EXPECT_TRUE(IsNewerVersion({2, 0, 0}, {1, 300, 300}));
  EXPECT_FALSE(IsNewerVersion({1, 3, 0}, {1, 3, 0}));
  const VersionNumbers read = ReadVersionNumbers("7.2.15");
  EXPECT_EQ(read.count, 3);
  EXPECT_EQ(PackUpdateVersion(ToUpdateVersion(read)), 0x07020Fu);
}

// A value is refused, not repaired, as soon as it has a ".." component, even where the result
// would stay at the folder itself, as in "lib/..". Absolute paths, drive letters, an empty value
// and a trailing separator are refused too, and so is a tab, which would split a field of the flip
// list.
TEST(UpdatePathsTest, ValuesStayInsideTheFolder) {
  struct Case {
    const char* value;
    const char* path;  // null: refused
  };
  // Backslashes count as separators and come out as "/", but a harmless "./" is kept, so the
  // answer is not a normalized path.
  const Case cases[] = {
      {"app.so", "/prog/app.so"},
      {"lib\\app.so", "/prog/lib/app.so"},
      {"./x/app.so", "/prog/./x/app.so"},
      {"../x", nullptr},
      {"lib\\..\\..\\x", nullptr},
      {"lib/..", nullptr},
      {"/bin/sh", nullptr},
      {"\\\\server\\share\\x", nullptr},
      {"C:\\x.so", nullptr},
      {"", nullptr},
      {"lib\\", nullptr},
      {"a\tb", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> path = PathInsideFolder("/prog", c.value);
    // Both sides turn a refusal into the same text, so a mismatch prints readably and no null
    // pointer reaches the comparison.
    EXPECT_EQ(path.value_or("<refused>"), c.path ? c.path : "<refused>") << c.value;
  }
}

// Because only the last component is used, a ".." in the middle does no harm, but one at the end
// leaves no name. The reserved names are compared without regard to case, as "SNOISREV.TXT" shows.
TEST(UpdatePathsTest, AListedFileIsNamedByItsLastComponentButNeverAsTheProgramsOwnFiles) {
  EXPECT_EQ(ListedFileName("bin/app.so").value_or(""), "app.so");
  EXPECT_EQ(ListedFileName("bin\\..\\app.so").value_or(""), "app.so");
  for (const char* refused : {"bin/", "bin/..", "..", "bin/flips.txt", "SNOISREV.TXT", "x/download.log"}) {
    EXPECT_FALSE(ListedFileName(refused)) << refused;
  }
}

TEST(FlipListTest, LinesGiveTheirFieldsAndChecksum) {
  struct Case {
    const char* line;
    bool parsed;
    FlipListLine expected;
  };
  // The first two fields are the paths, and the checksum is found by its "SHA256=" prefix wherever
  // it stands, so a bare "SHA256" field is passed over. "RUN" counts in either case and after
  // leading tabs, but only as a whole field: "RUNNER" is an ordinary path. A line with fewer than
  // two fields is refused.
  const Case cases[] = {
      {"/t/app.so\t/p/app.so\t66560\t\t1048576\tSHA256=ab12\n", true, {false, "", "/t/app.so", "/p/app.so", "ab12"}},
      {"/t/app.so\t/p/app.so\t0\t20240101\t5\tSHA256=cd\r\n", true, {false, "", "/t/app.so", "/p/app.so", "cd"}},
      {"/t/app.so\t/p/app.so\r\n", true, {false, "", "/t/app.so", "/p/app.so", ""}},
      {"/t/a\t/p/a\tSHA256\tSHA256=ef", true, {false, "", "/t/a", "/p/a", "ef"}},
      {"run\tx\n", true, {true, "x", "", "", ""}},
      {"\t\tRUN\t\tsetup.sh", true, {true, "setup.sh", "", "", ""}},
      {"RUNNER\tx", true, {false, "", "RUNNER", "x", ""}},
      {"/t/app.so\n", false, {}},
      {"\t\r\n", false, {}},
  };
  for (const Case& c : cases) {
    FlipListLine line;
    ASSERT_EQ(ParseFlipListLine(c.line, line), c.parsed) << c.line;
    // The fields of a refused line are not part of the contract, so they are not looked at.
    if (!c.parsed) continue;
    EXPECT_EQ(line.run, c.expected.run) << c.line;
    EXPECT_EQ(line.program, c.expected.program) << c.line;
    EXPECT_EQ(line.replacement, c.expected.replacement) << c.line;
    EXPECT_EQ(line.finalPath, c.expected.finalPath) << c.line;
    EXPECT_EQ(line.sha256, c.expected.sha256) << c.line;
  }
}

TEST(FlipListTest, WrittenLinesReadBack) {
  const FlipFileLine written{"/t/app.so", "/p/app.so", PackUpdateVersion(1, 2, 300), "", 1048576, "ab12"};
  EXPECT_EQ(FormatFlipFileLine(written), "/t/app.so\t/p/app.so\t66348\t\t1048576\tSHA256=ab12\n");
  // The version is written as a signed 32-bit number, so 0xFFFFFFFF becomes -1, while the size
  // stays unsigned and keeps 4294967295.
  EXPECT_EQ(FormatFlipFileLine({"r", "f", 0xFFFFFFFFu, "20240101", 4294967295u, "cd"}),
            "r\tf\t-1\t20240101\t4294967295\tSHA256=cd\n");
  EXPECT_EQ(FormatFlipRunLine("setup.sh"), "RUN\tsetup.sh\n");
}

// The underscore goes before the last extension of the last component. A dot in a folder name does
// not count, so "/p.d/app" becomes "/p.d/app_", and both kinds of separator end the folder part.
TEST(FlipListTest, BackupsAppendAnUnderscoreToTheName) {
  const std::pair<const char*, const char*> cases[] = {
      {"/p/app.so", "/p/app_.so"},          {"/p/archive.tar.gz", "/p/archive.tar_.gz"},
      {"/p/Vuruzudo", "/p/Vuruzudo_"},      {"/p.d/app", "/p.d/app_"},
      {"C:\\p.d\\app.dll", "C:\\p.d\\app_.dll"},
  };
  for (const auto& [path, backup] : cases) EXPECT_EQ(BackupPathOf(path), backup) << path;
}

}  // namespace
