// Theme files: exact sizes and byte-identical round trips, refused kinds and versions, pictures that
// travel with the file and paths that may not, failing saves, and the theme files of a folder.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/styles/theme.h"
#include "tests/core/styles/style_samples.h"
#include "tests/support/memory_stream.h"
#include "tests/support/pool_types.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::FirstFill;
using testing_support::LE;
using testing_support::MemoryStream;
using testing_support::PoolType;
using testing_support::ScratchFolder;
using testing_support::SolidStyle;
using testing_support::StyleWithFill;

// The sum is 168 bytes: the kind tag, the version, the picture count, then the fixed body. The
// last term gives each pool its eight-byte header, a type word and a style count, which is written
// even when the pool is empty. A change to the file layout has to be made here too.
constexpr size_t kEmptyThemeBytes = 32 + 4 + 4 + 12 * 4 + 10 * 8;

class ThemeFileTest : public testing_support::StartedLibrary {
 protected:
  // A failed write is recorded with EXPECT, so the test goes on with whatever bytes reached the
  // stream.
  std::string Bytes(CTheme& theme) {
    MemoryStream stream;
    EXPECT_GT(theme.Write(&stream), 0);
    return stream.bytes();
  }
  // Hands back the stream overload's raw result: the bytes consumed on success, or a negative code
  // that tells the kinds of refusal apart. The path overload answers 0 for such failures and
  // explains itself through its message buffer.
  int ReadBytes(CTheme& theme, const std::string& bytes) {
    MemoryStream stream(bytes);
    return theme.Read(&stream);
  }
  // The offset and length are deliberately not zero. PicturesTravelInsideTheFile later expects
  // both to be 0, which shows that reading resets them when it points the fill at the extracted
  // copy.
  CFillStyle Picture(const std::wstring& path) {
    CFillStyle fill;
    fill.m_nKind = CFillStyle::FILL_PICTURE;
    fill.m_Picture.m_Path = path.c_str();
    fill.m_Picture.m_nOffset = 12;
    fill.m_Picture.m_nLength = 34;
    return fill;
  }
  // GoogleTest builds a new fixture for each test, so files put here by one test are not seen by
  // the next.
  ScratchFolder folder;
};

// Measures only what Write puts out. The head comes from WriteBase and is not included, so the
// size check adds its 8 bytes separately.
uint64_t RecordBytes(const CGBaseObjectStyle& style) {
  MemoryStream stream;
  return style.Write(&stream);
}

TEST_F(ThemeFileTest, WritesTheExactSizeAndRoundTripsByteForByte) {
  struct Case {
    const char* name;
    bool withStyle;
  };
  for (const Case& c : {Case{"empty", false}, Case{"one solid background", true}}) {
    SCOPED_TRACE(c.name);
    CTheme theme;
    size_t expected = kEmptyThemeBytes;
    if (c.withStyle) {
      const CGBackgroundStyle style = SolidStyle<CGBackgroundStyle>(0x336699, false, true);
      theme.Pool(PoolType::kBackground).Add(style);
      // A picture record is a four-byte length followed by that many bytes, so the empty path
      // costs 4 + 9. The file with one style is therefore 168 + 21 bytes plus the property set.
      expected += 4 + 9 + 8 + RecordBytes(style);  // the fill's empty picture path, head, property set
    }
    theme.ThemeColors()[0] = 0x0000FF;
    const std::wstring path = folder.Wide("a.thm");
    wchar_t error[64] = L"";
    // A successful save returns the file's size in bytes. The assertion stops here on failure
    // because the later checks read that file.
    ASSERT_EQ(theme.Write(path.c_str(), error, 64), static_cast<int>(expected));
    const std::string first = folder.Get("a.thm");
    EXPECT_EQ(first.size(), expected);
    // The header is 32 bytes of tag, the version at offset 32 and the picture count at offset 36.
    // The count is 1 for the solid background as well, because its fill contributes a record for
    // its empty picture path.
    EXPECT_EQ(first.substr(0, 40), std::string("BE859B1035D54ef595DC1166FF6C7139") + LE<uint32_t>(6) +
                                       LE<uint32_t>(c.withStyle ? 1 : 0));
    // Saving to a path also takes the current theme colours over as the saved ones; line by line,
    // only ThemeColors was set before.
    EXPECT_EQ(theme.SavedColors()[0], 0x0000FFu);

    CTheme read;
    ASSERT_EQ(read.Read(path.c_str(), error, 64), static_cast<int>(expected));
    EXPECT_EQ(read.Pool(PoolType::kBackground).Length(), c.withStyle ? 1 : 0);
    EXPECT_EQ(read.ThemeColors()[0], 0x0000FFu);
    EXPECT_EQ(read.SavedColors()[0], 0x0000FFu);
    // Writing the theme that was just read and comparing the two files catches anything the reader
    // drops or changes, including fields that have no check of their own here.
    ASSERT_EQ(read.Write(folder.Wide("b.thm").c_str(), error, 64), static_cast<int>(expected));
    EXPECT_EQ(folder.Get("b.thm"), first);
  }
}

// Each damaged copy is offered to a theme that already holds a style and a colour, first as a
// stream and then as a file. Both reads must leave that content as it was.
TEST_F(ThemeFileTest, AnotherKindOrVersionIsRefusedAndChangesNothing) {
  CTheme source;
  const std::string good = Bytes(source);
  struct Case {
    const char* name;
    std::string bytes;
    int streamResult;
    const wchar_t* message;
  };
  // Each entry changes one header field and keeps the total length, so the refusal can't come from
  // truncation. The version takes bytes 32 to 35, which is why the remainder is taken from offset
  // 36.
  const Case cases[] = {
      {"kind tag", "X" + good.substr(1), -1, CTheme::kNotAThemeFile},
      {"version 5", good.substr(0, 32) + LE<uint32_t>(5) + good.substr(36), -3, CTheme::kOlderThemeFile},
      {"version 7", good.substr(0, 32) + LE<uint32_t>(7) + good.substr(36), -2, CTheme::kNewerThemeFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTheme theme;
    theme.Pool(PoolType::kBackground).Add(SolidStyle<CGBackgroundStyle>(0x11));
    theme.ThemeColors()[5] = 0x55;
    EXPECT_EQ(ReadBytes(theme, c.bytes), c.streamResult);
    folder.Put("bad.thm", c.bytes);
    wchar_t error[128] = L"";
    // The path overload turns each negative stream code into a result of 0, so the message is the
    // only way for its caller to tell the three cases apart.
    EXPECT_EQ(theme.Read(folder.Wide("bad.thm").c_str(), error, 128), 0);
    EXPECT_STREQ(error, c.message);
    EXPECT_EQ(theme.Pool(PoolType::kBackground).Length(), 1);
    EXPECT_EQ(theme.ThemeColors()[5], 0x55u);
    // The theme was neither saved nor loaded successfully, so its saved colours must still be
    // unset, although ThemeColors was assigned directly.
    EXPECT_EQ(theme.SavedColors()[5], CTheme::kNoColor);
  }
}

TEST_F(ThemeFileTest, PoolRecordsOfUnknownTypesAndRepeatedStyles) {
  CTheme source;
  // A single event style keeps the pool's bytes easy to rebuild by hand below.
  source.Pool(PoolType::kEvent).Add(SolidStyle<CGEventStyle>(0x42));
  const std::string good = Bytes(source);
  CGEventStyle style = SolidStyle<CGEventStyle>(0x42);
  MemoryStream record;
  // A style in a pool is its head followed by its property set, so WriteBase has to come before
  // Write for these bytes to match the file.
  style.WriteBase(&record);
  style.Write(&record);
  // The pool as it stands in the file: type 1, a count of 1, then the one style record.
  const std::string pool1 = LE<uint32_t>(1) + LE<uint32_t>(1) + record.bytes();
  const size_t at = good.find(pool1);
  // If the layout changes, the rebuilt bytes are no longer found. Stopping here avoids splicing at
  // an invalid position.
  ASSERT_NE(at, std::string::npos);
  // Swaps the event pool's bytes for others and keeps everything before and after, so the variants
  // differ from the good file in this one place.
  auto with = [&](const std::string& replacement) {
    return good.substr(0, at) + replacement + good.substr(at + pool1.size());
  };
  struct Case {
    const char* name;
    std::string bytes;
    int pool1Length;  // -1: the read fails with -1
  };
  // Type 42 is no pool of the theme. With a count of 0 its header is just eight extra bytes to
  // pass over, but with a style behind it the whole read fails. The last entry announces two
  // identical styles and must still end up with one.
  const Case cases[] = {
      {"unknown type without styles is skipped", with(LE<uint32_t>(42) + LE<uint32_t>(0) + pool1), 1},
      {"unknown type with styles fails", with(LE<uint32_t>(42) + LE<uint32_t>(1) + record.bytes() + pool1), -1},
      {"equal styles collapse", with(LE<uint32_t>(1) + LE<uint32_t>(2) + record.bytes() + record.bytes()), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTheme theme;
    const int result = ReadBytes(theme, c.bytes);
    if (c.pool1Length < 0) {
      EXPECT_EQ(result, -1);
      continue;
    }
    // The result must cover the whole input, so the skipped header and the collapsed duplicate
    // still count as consumed bytes.
    EXPECT_EQ(result, static_cast<int>(c.bytes.size()));
    EXPECT_EQ(theme.Pool(PoolType::kEvent).Length(), c.pool1Length);
  }
}

// Neither pool has a flagged style before writing. The event pool serves as the control and must
// come back without a default, while in the annotation pool the last style comes back flagged.
TEST_F(ThemeFileTest, AnnotationAndPicturePoolsAlwaysNameADefault) {
  CTheme theme;
  theme.Pool(PoolType::kEvent).Add(SolidStyle<CGEventStyle>(0x10));
  theme.Pool(PoolType::kEvent).Add(SolidStyle<CGEventStyle>(0x11));
  theme.Pool(PoolType::kAnnotation).Add(SolidStyle<CGAnnotationStyle>(0x20));
  theme.Pool(PoolType::kAnnotation).Add(SolidStyle<CGAnnotationStyle>(0x21));
  CTheme read;
  // Goes through the written bytes because the flag is supplied during writing and can be seen
  // only in a theme read back from them.
  ASSERT_GT(ReadBytes(read, Bytes(theme)), 0);
  struct Case {
    int type;
    std::vector<bool> defaults;
  };
  for (const Case& c : {Case{1, {false, false}}, Case{2, {false, true}}}) {
    SCOPED_TRACE(c.type);
    const CStylePool& pool = read.Pool(c.type);
    ASSERT_EQ(pool.Length(), 2);
    for (int32_t i = 0; i < 2; ++i) EXPECT_EQ(pool.StyleAt(i)->IsDefault(), c.defaults[i]);
  }
  EXPECT_FALSE(theme.Pool(PoolType::kAnnotation).StyleAt(1)->IsDefault());  // only the written copy is flagged
}

TEST_F(ThemeFileTest, PicturesTravelInsideTheFile) {
  folder.Put("logo.png", "picture bytes");
  CTheme theme;
  theme.Pool(PoolType::kBackground).Add(StyleWithFill<CGBackgroundStyle>(Picture(folder.Wide("logo.png"))));
  const std::string bytes = Bytes(theme);
  EXPECT_NE(bytes.find("picture bytes"), std::string::npos);
  // With the original gone, the content checked below can have come only from the theme's bytes.
  std::filesystem::remove(folder.Native("logo.png"));

  CTheme read;
  ASSERT_EQ(ReadBytes(read, bytes), static_cast<int>(bytes.size()));
  ASSERT_EQ(read.Images().Length(), 1);
  // The image entry remembers the path the picture had when the theme was written, while
  // m_LocalPath names the copy extracted by the read. The fill must be switched to the latter.
  EXPECT_EQ(read.Images()[0].m_StoredPath, folder.Wide("logo.png").c_str());
  const tagImagePath picture = FirstFill(read.Pool(PoolType::kBackground).StyleAt(0)).m_Picture;
  EXPECT_EQ(picture.m_Path, read.Images()[0].m_LocalPath);
  // The fill was written with offset 12 and length 34. The local copy holds just the picture, so
  // both must be back to 0.
  EXPECT_EQ(picture.m_nOffset, 0u);
  EXPECT_EQ(picture.m_nLength, 0u);
  std::ifstream copy(text::ToUtf8(picture.m_Path.GetString()), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "picture bytes");
}

TEST_F(ThemeFileTest, AFillMayNameOnlyThePicturesOfItsOwnFile) {
  // This file stays on disk for the whole test. Writing a theme embeds the pictures its fills
  // name, so a fill that kept this path after reading would pull the content into the next save.
  folder.Put("secret.txt", "private");
  CTheme theme;
  theme.Pool(PoolType::kBackground).Add(StyleWithFill<CGBackgroundStyle>(Picture(folder.Wide("secret.txt"))));
  const std::string bytes = Bytes(theme);
  const std::string embedded = std::string("private");
  // The same theme with its picture list emptied: the fill's path is then in no picture record.
  const uint32_t announced = *reinterpret_cast<const uint32_t*>(bytes.data() + 40);
  // The picture count is at offset 36, the only record's length word at 40 and its content from
  // 44, so 44 + announced is the first byte after the record. The arithmetic holds only for a
  // theme with exactly one picture record.
  const std::string withoutPictures = bytes.substr(0, 36) + LE<uint32_t>(0) + bytes.substr(44 + announced);
  // And one whose picture record holds the path but no content.
  theme.Pool(PoolType::kBackground).Clear();
  // No file of this name is ever created, so the writer has a path to record but nothing to embed.
  theme.Pool(PoolType::kBackground).Add(StyleWithFill<CGBackgroundStyle>(Picture(folder.Wide("missing.txt"))));
  const std::string withoutContent = Bytes(theme);
  for (const std::string* hostile : {&withoutPictures, &withoutContent}) {
    CTheme read;
    // The unmatched path is not a read error: all bytes are consumed and the style is kept, only
    // its picture path comes back empty.
    ASSERT_EQ(ReadBytes(read, *hostile), static_cast<int>(hostile->size()));
    ASSERT_EQ(read.Pool(PoolType::kBackground).Length(), 1);
    EXPECT_EQ(FirstFill(read.Pool(PoolType::kBackground).StyleAt(0)).m_Picture.m_Path, L"");
    // Saves the theme again to show that the cleared path can no longer bring the content of the
    // file on disk into the output.
    EXPECT_EQ(Bytes(read).find(embedded), std::string::npos);
  }
}

TEST_F(ThemeFileTest, ATruncatedFileIsReportedAndChangesNothing) {
  CTheme source;
  source.Pool(PoolType::kBackground).Add(SolidStyle<CGBackgroundStyle>(0x11));
  const std::string good = Bytes(source);
  // The cuts fall before the tag, inside it, between the version and the picture count, midway,
  // and one byte short of the end. The last matters most: nearly everything has been parsed by
  // then, so a reader that filled the theme as it went would be caught.
  for (size_t length : {size_t{0}, size_t{20}, size_t{36}, good.size() / 2, good.size() - 1}) {
    SCOPED_TRACE(length);
    folder.Put("cut.thm", good.substr(0, length));
    CTheme theme;
    // The theme holds an event style and the file a background style, so the two length checks
    // below tell kept content from content that leaked in from the partial read.
    theme.Pool(PoolType::kEvent).Add(SolidStyle<CGEventStyle>(0x22));
    wchar_t error[128] = L"";
    EXPECT_EQ(theme.Read(folder.Wide("cut.thm").c_str(), error, 128), 0);
    EXPECT_NE(error[0], L'\0');
    EXPECT_EQ(theme.Pool(PoolType::kEvent).Length(), 1);
    EXPECT_EQ(theme.Pool(PoolType::kBackground).Length(), 0);
  }
  // The buffer is smaller than the message for a missing file, which leaves room for seven
  // characters and the terminator.
  wchar_t error[8] = L"";
  CTheme theme;
  EXPECT_EQ(theme.Read(folder.Wide("none.thm").c_str(), error, 8), 0);
  EXPECT_EQ(std::wcslen(error), 7u);  // cut to the buffer
}

// Runs the save in a child process that cannot complete it, then checks the old file in the parent.
TEST_F(ThemeFileTest, AFailedSaveKeepsTheOldFile) {
  CTheme old;
  old.Pool(PoolType::kBackground).Add(SolidStyle<CGBackgroundStyle>(0x11));
  const std::wstring path = folder.Wide("kept.thm");
  wchar_t error[128] = L"";
  ASSERT_GT(old.Write(path.c_str(), error, 128), 0);
  // The old file's bytes are kept in the parent, since the replacement is attempted in a child
  // process.
  const std::string before = folder.Get("kept.thm");
  ::chmod(folder.Native("kept.thm").c_str(), 0644);

  // The folder mode is set by the parent for each case, while limit runs only in the child.
  // Dropped user rights and resource limits therefore end with that child and never reach the test
  // process.
  struct Case {
    const char* name;
    mode_t folderMode;
    void (*limit)();
  };
  const Case cases[] = {
      {"read-only folder", 0555,
       [] {
         // The superuser writes anywhere: drop to an ordinary user first.
         if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(3);
       }},
      {"file size limit", 0755,
       [] {
         // By default this signal ends the process when a write passes the size limit. Once
         // ignored, the write fails with an error instead and the save code gets to handle it.
         std::signal(SIGXFSZ, SIG_IGN);
         // 100 bytes is less than the 168 of an empty theme, so no theme file can be completed
         // under this limit.
         rlimit limit{100, 100};
         // Exit code 3 marks a limit that could not be set up, as opposed to 1 for a save with the
         // wrong outcome.
         if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second case makes the folder writable again, so there the save can fail only because of
    // the size limit.
    ASSERT_EQ(::chmod(folder.path().c_str(), c.folderMode), 0);
    // The child exits with 0 only if Write returned 0 and left a message. It leaves through _exit,
    // which skips exit handlers and destructors, so the fixture's cleanup is not run a second
    // time.
    EXPECT_EXIT(
        {
          c.limit();
          CTheme replacement;
          for (COLORREF color = 0; color < 8; ++color)
            replacement.Pool(PoolType::kBackground).Add(SolidStyle<CGBackgroundStyle>(color));
          wchar_t message[128] = L"";
          const int written = replacement.Write(path.c_str(), message, 128);
          _exit(written == 0 && message[0] != L'\0' ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.Get("kept.thm"), before);
    size_t files = 0;
    // Each regular file adds one, as the bool is converted to 0 or 1. The kept file alone must
    // make up the total.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1u);  // no temporary file left behind
  }
  ::chmod(folder.path().c_str(), 0755);
}

TEST_F(ThemeFileTest, ValidThemeFiles) {
  CTheme theme;
  const std::string good = Bytes(theme);
  struct Case {
    const char* file;
    std::string bytes;
    bool valid;
  };
  // The third entry ends after the tag and so has no version at all, and the fourth carries
  // version 5. The second shows that the extension is matched without regard to case.
  const Case cases[] = {
      {"good.thm", good, true},
      {"upper.THM", good, true},
      {"tag-only.thm", good.substr(0, 32), false},
      {"old.thm", good.substr(0, 32) + LE<uint32_t>(5), false},
      {"other.txt", good, true},  // valid, but not listed: wrong extension
  };
  for (const Case& c : cases) folder.Put(c.file, c.bytes);
  // A folder with a matching extension must not be listed. It is never added to the expected set.
  std::filesystem::create_directory(folder.Native("folder.thm"));
  std::set<std::wstring> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The check looks at the content and not at the extension, which is why other.txt passes here
    // and is still left out of the listing.
    EXPECT_EQ(CTheme::IsValidThemeFile(folder.Wide(c.file).c_str()), c.valid);
    if (c.valid && std::string(c.file).find(".txt") == std::string::npos) expected.insert(text::FromUtf8(c.file));
  }
  EXPECT_FALSE(CTheme::IsValidThemeFile(folder.Wide("missing.thm").c_str()));

  ARRAY<CString> names;
  // An entry from before the call shows that the listing replaces the array's content instead of
  // adding to it.
  names.Insert(CString(L"stale"));
  CTheme::EnumThemeFiles(folder.Wide("").c_str(), names);
  // Compared as a set because the order in which a folder is read is not fixed. Only good.thm and
  // upper.THM should be in it.
  std::set<std::wstring> listed;
  for (int32_t i = 0; i < names.Length(); ++i) listed.insert(names[i].GetString());
  EXPECT_EQ(listed, expected);
  // The array still holds the two names found above, so a length of 0 proves that an empty path
  // clears it too.
  CTheme::EnumThemeFiles(L"", names);
  EXPECT_EQ(names.Length(), 0);
  // A path to a file instead of a folder yields no names.
  CTheme::EnumThemeFiles(folder.Wide("good.thm").c_str(), names);
  EXPECT_EQ(names.Length(), 0);
}

ARRAY<CString> List(std::initializer_list<const wchar_t*> names) {
  ARRAY<CString> list;
  for (const wchar_t* name : names) list.Insert(CString(name));
  return list;
}

TEST_F(ThemeFileTest, FreeNamesForThemeFiles) {
  struct Case {
    const wchar_t* name;
    ARRAY<CString> list1, list2;
    bool check;            // CheckUserNameThemeFile's answer
    const wchar_t* fresh;  // the new name it gives, or null when it leaves it untouched
  };
  // Names are compared without case, without the folder and without the extension. In the third
  // entry the name itself is taken by a full path, (1) by the first list and (2) by the second, so
  // (3) is the first free number. In the first, only a numbered sibling exists, so the name is
  // free. "Plain" had no extension and gets none.
  const Case cases[] = {
      {L"Blue.thm", List({L"Blue(1).thm"}), List({}), false, nullptr},
      {L"Blue.thm", List({L"Blue.thm"}), List({L"blue.THM"}), true, L"Blue(1).thm"},
      {L"Blue.thm", List({L"blue(1).thm"}), List({L"C:\\themes\\BLUE.thm", L"Blue(2).thm"}), true, L"Blue(3).thm"},
      {L"Plain", List({}), List({L"plain.thm"}), true, L"Plain(1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
    CString name(c.name), fresh(L"untouched");
    EXPECT_EQ(CTheme::CheckUserNameThemeFile(name, c.list1, c.list2, fresh), c.check);
    // The placeholder shows whether the output was written: when the name is free it must keep its
    // old value.
    EXPECT_EQ(fresh, c.fresh ? c.fresh : L"untouched");
  }
  CString fresh;
  // Unlike CheckUserNameThemeFile, this gives a numbered name even though Blue.thm itself is free.
  // With (1) taken, the answer is (2).
  EXPECT_TRUE(CTheme::GetNewNameThemeFile(L"Blue.thm", List({L"Blue(1).thm"}), List({}), fresh));
  EXPECT_EQ(fresh, L"Blue(2).thm");
}

TEST_F(ThemeFileTest, RenamingNeverReplacesAFile) {
  folder.Put("a.thm", "A");
  folder.Put("b.thm", "B");
  const CString where(folder.Wide("").c_str());
  CString a(L"a.thm");
  // The target exists, so the rename is refused, and the two different contents show that neither
  // file was touched.
  EXPECT_FALSE(CTheme::RenameThemeFile(where, a, L"b.thm"));
  EXPECT_EQ(folder.Get("a.thm"), "A");
  EXPECT_EQ(folder.Get("b.thm"), "B");
  EXPECT_TRUE(CTheme::RenameThemeFile(where, a, L"c.thm"));
  EXPECT_EQ(folder.Get("c.thm"), "A");
  EXPECT_FALSE(std::filesystem::exists(folder.Native("a.thm")));
}

}  // namespace
