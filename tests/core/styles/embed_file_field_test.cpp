/*
 * Checks how a file is embedded in a field's data and extracted again. Writing puts out a counted
 * name, a length and the file's bytes; reading turns these into a copy below a work folder, and
 * later reads of the same name and bytes share that copy. The work folder and the list of
 * extracted copies belong to the class, not to one field, so the fixture sets the folder before
 * each test and deletes the copies afterwards.
 */
#include "core/styles/embed_file_field.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "platform/text/encoding.h"
#include "tests/support/field_streams.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using schema_test::OneWayBytes;
using schema_test::ReadBytes;
using schema_test::WrittenBytes;
using testing_support::ScratchFolder;

// A field's data as a document holds it: the counted name, the length, the content.
std::string Encoded(const std::string& ansiName, const std::string& content) {
  // The name's count includes its closing zero: "a.txt" with "abc" gives 4 + 6 + 4 + 3 = 17 bytes.
  std::string bytes;
  uint32_t n = static_cast<uint32_t>(ansiName.size() + 1), length = static_cast<uint32_t>(content.size());
  bytes.append(reinterpret_cast<const char*>(&n), 4).append(ansiName).push_back('\0');
  bytes.append(reinterpret_cast<const char*>(&length), 4).append(content);
  return bytes;
}

std::string Noise(size_t n, unsigned seed) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(seed);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

std::string Contents(const fs::path& path) {
  // A file that cannot be opened reads as an empty string, so a match with non-empty content also
  // proves that the file exists.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every test extracts into a scratch folder of its own and deletes what it extracted.
class EmbedFileFieldTest : public ::testing::Test {
 protected:
  void SetUp() override { CEmbedFileField::SetTempFolder(folder_.Wide("").c_str()); }
  void TearDown() override {
    // The copies must go while the scratch folder still exists; folder_ is destroyed after
    // TearDown.
    EXPECT_TRUE(CEmbedFileField::DeleteEmbeddedTempFiles());
    CEmbedFileField::SetTempFolder(nullptr);
  }

  // Reads the bytes as one field; the path of the copy, or "failed".
  std::string Extract(const std::string& bytes, CEmbedFileField* into = nullptr) {
    // Used when the test does not need the field itself. The extracted copy stays on disk after
    // this local field is gone.
    CEmbedFileField local;
    CEmbedFileField& field = into ? *into : local;
    ReadBytes in(bytes);
    if (field.Read(in.stream(), static_cast<int64_t>(bytes.size()), 768) != 0) return "failed";
    return text::ToUtf8(field.GetPath());
  }

  // Regular files anywhere below the scratch folder.
  std::vector<fs::path> FilesMade() const {
    // Files that a test put there itself are counted too, not just extracted copies.
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder_.path())) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
  }

  ScratchFolder folder_;
};

TEST_F(EmbedFileFieldTest, ALargeFileRoundTripsAndIsFoundAgain) {
  const std::string content = Noise(1 << 20, 7);
  folder_.Put("Exhibit 12.pdf", content);
  CEmbedFileField source(folder_.Wide("Exhibit 12.pdf").c_str());
  EXPECT_EQ(source.GetName(), L"Exhibit 12.pdf");
  WrittenBytes out;
  ASSERT_EQ(source.Write(out.stream(), 768), 0);
  const std::string bytes = out.bytes();
  EXPECT_EQ(bytes, Encoded("Exhibit 12.pdf", content));
  // Size must predict exactly what Write puts out, here 4 + 15 + 4 + 1048576 = 1048599 bytes.
  EXPECT_EQ(source.Size(768), static_cast<int64_t>(bytes.size()));

  CEmbedFileField field;
  const fs::path copy = Extract(bytes, &field);
  EXPECT_EQ(field.GetName(), L"Exhibit 12.pdf");
  // The extension is all that the copy's file name takes from the stored name.
  EXPECT_EQ(copy.filename(), "~TOVKE0000.pdf");
  // Two levels up, because the copy lies in a subfolder of the work folder.
  EXPECT_EQ(copy.parent_path().parent_path(), folder_.path());
  EXPECT_EQ(Contents(copy), content);
  // File and subfolder are open to their owner alone: modes 0600 and 0700.
  EXPECT_EQ(fs::status(copy).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(copy.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
  // Read again, from another document: the same copy, nothing new written.
  EXPECT_EQ(Extract(bytes), copy.string());
  EXPECT_EQ(FilesMade().size(), 2u);  // the source and one copy
  std::unique_ptr<CFieldData> again(field.NewCopy());
  EXPECT_EQ(again->Size(768), static_cast<int64_t>(bytes.size()));
}

TEST_F(EmbedFileFieldTest, HostileNamesStayInsideTheWorkFolder) {
  struct Case {
    std::string name, fileName;
  } cases[] = {
      {"../../x.exe", "~TOVKE0000.exe"},
      {"a.x/../../b", "~TOVKE0000"},
      {"..\\..\\Windows\\evil.BAT", "~TOVKE0000.BAT"},
      {"C:\\Users\\x\\report.PDF", "~TOVKE0000.PDF"},
      {"photo.j/pg", "~TOVKE0000"},
      {"notes.t xt", "~TOVKE0000"},
      {"trailing.", "~TOVKE0000"},
      {"..", "~TOVKE0000"},
      {"x." + std::string(40, 'a'), "~TOVKE0000"},
  };
  // An extension survives if it belongs to the last part of the name and is short and plain. In
  // "a.x/../../b" the last part is "b", which has none; a slash, a space or 40 letters after the
  // dot also leave the copy without one.
  for (const Case& c : cases) {
    const fs::path copy = Extract(Encoded(c.name, "content"));
    EXPECT_EQ(copy.filename(), c.fileName) << c.name;
    EXPECT_EQ(copy.parent_path().parent_path(), folder_.path()) << c.name;
    // Deleting restarts the numbering, so each case can expect 0000.
    ASSERT_TRUE(CEmbedFileField::DeleteEmbeddedTempFiles());
  }
}

TEST_F(EmbedFileFieldTest, CopiesAreSharedOnlyForEqualBytes) {
  const std::string first = Extract(Encoded("report.PDF", "AAAA"));
  // Name and length match the first copy, so the content itself has to be compared before a copy
  // is shared.
  const std::string other = Extract(Encoded("report.PDF", "BBBB"));  // same name and length
  EXPECT_EQ(fs::path(first).filename(), "~TOVKE0000.PDF");
  EXPECT_EQ(fs::path(other).filename(), "~TOVKE0001.PDF");
  EXPECT_EQ(Contents(first), "AAAA");
  EXPECT_EQ(Contents(other), "BBBB");
  // Equal bytes share a copy, also under a name that differs in case only.
  EXPECT_EQ(Extract(Encoded("REPORT.pdf", "BBBB")), other);
  EXPECT_EQ(Extract(Encoded("report.PDF", "AAAA")), first);
  // Another name with the same bytes is a copy of its own.
  EXPECT_NE(Extract(Encoded("summary.PDF", "AAAA")), first);
  EXPECT_EQ(FilesMade().size(), 3u);
}

TEST_F(EmbedFileFieldTest, NoContentGivesNoCopy) {
  // Starts with an old path and name to show that a successful read replaces both, the path with
  // an empty one.
  CEmbedFileField field(L"/old/path.png", L"old.png");
  EXPECT_EQ(Extract(Encoded("empty.txt", ""), &field), "");
  EXPECT_EQ(field.GetName(), L"empty.txt");
  EXPECT_TRUE(FilesMade().empty());
}

TEST_F(EmbedFileFieldTest, AFailedReadChangesNothingAndLeavesNoFile) {
  const std::string whole = Encoded("brief.doc", Noise(5000, 3));
  // The stored length still says 5000, but only 4000 bytes of content follow it.
  const std::string cut = whole.substr(0, whole.size() - 1000);
  ReadBytes seekable(cut);            // the length is refused before any file is made
  OneWayBytes oneWay(cut);            // the copy is begun, then removed
  // Seven bytes are the count and the first three letters of the name.
  OneWayBytes inName(whole.substr(0, 7));
  struct Case {
    const char* what;
    SeekableStream* stream;
  } cases[] = {
      {"seekable, shorter than its length", seekable.stream()},
      {"one-way, cut inside the content", &oneWay},
      {"cut inside the name", &inName},
  };
  for (const Case& c : cases) {
    CEmbedFileField field(L"/kept/path.doc", L"kept.doc");
    // The full size is passed, so the failure comes from the stream ending early and not from the
    // limit given to Read.
    EXPECT_EQ(field.Read(c.stream, static_cast<int64_t>(whole.size()), 768), -1) << c.what;
    EXPECT_EQ(field.GetPath(), L"/kept/path.doc") << c.what;
    EXPECT_EQ(field.GetName(), L"kept.doc") << c.what;
    EXPECT_TRUE(FilesMade().empty()) << c.what;
  }
  // All 4018 bytes were taken, so this read did get into the content before it failed.
  EXPECT_EQ(oneWay.consumed(), cut.size());
}

TEST_F(EmbedFileFieldTest, ReadingStopsAtTheEndOfTheFieldData) {
  const std::string field = Encoded("a.txt", "abc");
  const std::string padded = field + std::string(5, '\xEE') + "next";
  ReadBytes in(padded);
  CEmbedFileField value;
  // The field is 17 bytes long and the limit is 22. The seekable stream is moved past the five
  // filler bytes to 22, where the next data begins; the one-way stream below is left at 17.
  ASSERT_EQ(value.Read(in.stream(), static_cast<int64_t>(field.size() + 5), 768), 0);
  EXPECT_EQ(in.position(), static_cast<long>(field.size() + 5));
  OneWayBytes oneWay(padded);
  ASSERT_EQ(value.Read(&oneWay, static_cast<int64_t>(field.size() + 5), 768), 0);
  EXPECT_EQ(oneWay.consumed(), field.size());
}

TEST_F(EmbedFileFieldTest, WritingWithoutAFile) {
  struct Case {
    const char* what;
    CEmbedFileField field;
    std::string bytes;
  } cases[] = {
      {"empty path", CEmbedFileField(L"", L"logo.png"), Encoded("logo.png", "")},
      {"missing file", CEmbedFileField(folder_.Wide("gone.png").c_str()), Encoded("gone.png", "")},
      {"a folder", CEmbedFileField(folder_.Wide("").c_str(), L"dir"), Encoded("dir", "")},
      {"default", CEmbedFileField(), Encoded("", "")},
  };
  // Having no file to read is not an error: the name is written with a length of zero, and Size
  // agrees. For the default field that is 4 + 1 + 4 = 9 bytes.
  for (Case& c : cases) {
    WrittenBytes out;
    ASSERT_EQ(c.field.Write(out.stream(), 0), 0) << c.what;
    EXPECT_EQ(out.bytes(), c.bytes) << c.what;
    EXPECT_EQ(c.field.Size(0), static_cast<int64_t>(c.bytes.size())) << c.what;
  }
}

TEST_F(EmbedFileFieldTest, WritingFindsStoredPathsAndCountsAnsiBytes) {
  fs::create_directories(folder_.Native("Pictures"));
  folder_.Put("Pictures/Logo.PNG", "png!");
  // Differs from the real path in its drive prefix, its separators and its case, and the file must
  // be found all the same.
  std::wstring stored = L"C:" + folder_.Wide("pictures/logo.png");
  for (wchar_t& c : stored) if (c == L'/') c = L'\\';
  // Ten characters and the closing zero count as 11; counted in UTF-8 the name would take 14, and
  // Size would no longer match the bytes written.
  CEmbedFileField field(stored.c_str(), L"Caf\u00e9 \u20ac.png");  // both one byte in Windows-1252
  WrittenBytes out;
  ASSERT_EQ(field.Write(out.stream(), 768), 0);
  EXPECT_EQ(out.bytes(), Encoded("Caf\xE9 \x80.png", "png!"));
  EXPECT_EQ(field.Size(768), static_cast<int64_t>(out.bytes().size()));
  // This stream was never opened, so writing to it has to fail.
  FileStream nowhere;
  EXPECT_EQ(field.Write(&nowhere, 768), -1);
}

TEST_F(EmbedFileFieldTest, DeletionKeepsWhatCouldNotBeDeleted) {
  const fs::path copy = Extract(Encoded("a.txt", "abc"));
  const fs::path kept = Extract(Encoded("b.txt", "xyz"));
  ASSERT_TRUE(CEmbedFileField::DeleteEmbeddedTempFiles());
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_FALSE(fs::exists(kept.parent_path()));

  // A copy that turned into a folder with something in it cannot be deleted, even by root.
  const fs::path stuck = Extract(Encoded("c.txt", "123"));
  // Puts a non-empty folder in the copy's place, under the same path.
  fs::remove(stuck);
  fs::create_directories(stuck / "inner");
  EXPECT_FALSE(CEmbedFileField::DeleteEmbeddedTempFiles());
  fs::remove_all(stuck);
  // Puts a plain file back at the listed path, so the second deletion can succeed and also remove
  // the subfolder.
  folder_.Put(fs::relative(stuck, folder_.path()).string(), "again");
  EXPECT_TRUE(CEmbedFileField::DeleteEmbeddedTempFiles());  // the entry was still listed
  EXPECT_FALSE(fs::exists(stuck));
  EXPECT_FALSE(fs::exists(stuck.parent_path()));
}

TEST_F(EmbedFileFieldTest, AMissingWorkFolderFallsBackToTheTemporaryFolder) {
  ScratchFolder temp;
  const char* saved = std::getenv("TEMP");
  // Copied at once, because setenv may invalidate the pointer that getenv returned.
  std::string restore = saved ? saved : "";
  ::setenv("TEMP", temp.path().c_str(), 1);
  CEmbedFileField::SetTempFolder(folder_.Wide("not-there").c_str());
  const fs::path copy = Extract(Encoded("a.txt", "abc"));
  EXPECT_EQ(copy.parent_path().parent_path(), temp.path());
  // Done here because temp is destroyed at the end of the test body, before TearDown runs.
  EXPECT_TRUE(CEmbedFileField::DeleteEmbeddedTempFiles());
  // A variable that was unset must be unset again, which is not the same as setting it to an empty
  // string.
  if (saved) ::setenv("TEMP", restore.c_str(), 1);
  else ::unsetenv("TEMP");
}

}  // namespace
