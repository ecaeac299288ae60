// The file helpers: typed and counted transfers, optional blocks, lines and their failures.
#include "core/foundations/file_helpers.h"

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/read_write_error.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace std::string_literals;
using testing_support::ErrorOf;
using testing_support::ScratchFolder;

// Exercises the stdio wrappers against real files in a scratch folder, comparing return values,
// stream positions and raw bytes. The transfers return the bytes or items moved and report failure
// by an exception that carries an errno value. Stored numbers are little-endian, and a counted
// text is a 32-bit count followed by its characters. This helper builds such a count by hand, so
// that expected bytes don't depend on the code under test. Tests that write and then read the same
// stream seek in between, as stdio requires.
std::string Le32(uint32_t n) {
  return std::string{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
                     static_cast<char>(n >> 24)};
}

// Owns the streams for one test. They stay open until TearDown, so a test body must not close one
// itself, or it would be closed twice.
class FileHelpersTest : public testing::Test {
 protected:
  FILE* Open(const std::string& name, const wchar_t* mode) {
    FILE* file = OpenFile(folder_.Wide(name).c_str(), mode);
    // Reached only when OpenFile succeeds; a failed open throws first, so the list holds no null
    // for TearDown to close.
    opened_.push_back(file);
    return file;
  }
  FILE* WithBytes(const std::string& bytes) {
    folder_.Put("data.bin", bytes);
    return Open("data.bin", L"rb");
  }
  void TearDown() override {
    for (FILE* file : opened_) std::fclose(file);
  }
  ScratchFolder folder_;
  std::vector<FILE*> opened_;
};

TEST_F(FileHelpersTest, FailuresCarryTheRuntimeErrorNumber) {
  EXPECT_EQ(ErrorOf([&] { OpenFile(folder_.Wide("missing").c_str(), L"rb"); }), ENOENT);

  FILE* writeOnly = Open("w.bin", L"wb");
  char byte = 0;
  EXPECT_EQ(ErrorOf([&] { ReadFile(&byte, 1, 1, writeOnly); }), EBADF);

  FILE* readOnly = WithBytes("ab");
  EXPECT_EQ(ErrorOf([&] { WriteFile("x", 1, 1, readOnly); }), EBADF);
  char two[2];
  // Takes both bytes of the file, so that the next read meets the end of the file and not a short
  // count.
  EXPECT_EQ(ReadFile(two, 1, 2, readOnly), 2u);
  // The end of the file sets no error number of its own; the exception still carries a real one.
  EXPECT_EQ(ErrorOf([&] { ReadFile(&byte, 1, 1, readOnly); }), ENODATA);
  EXPECT_EQ(ErrorOf([&] { SeekFile(readOnly, -10, SEEK_SET); }), EINVAL);

  // Linux refuses writes to this device with ENOSPC, which tests a full disk without filling one.
  FILE* full = std::fopen("/dev/full", "wb");
  ASSERT_NE(full, nullptr);
  opened_.push_back(full);
  std::string block(1 << 16, 'x');  // more than stdio buffers, so the write really happens
  EXPECT_EQ(ErrorOf([&] { WriteFile(block.data(), 1, block.size(), full); }), ENOSPC);
}

TEST_F(FileHelpersTest, TypedTransfersAreLittleEndian) {
  FILE* file = Open("typed.bin", L"w+b");
  EXPECT_EQ(WriteByte(0x01, file) + WriteWord(0x0302, file) + WriteDword(0x07060504, file), 7u);
  // The check reads the file through the folder and not through this stream, so buffered bytes
  // must be written out first.
  std::fflush(file);
  EXPECT_EQ(folder_.Get("typed.bin"), "\x01\x02\x03\x04\x05\x06\x07");
  SeekFile(file, 0, SEEK_SET);
  uint8_t b;
  uint16_t w;
  uint32_t d;
  // The comma operator fixes the order from left to right, which matters because the three reads
  // share one file position.
  ReadByte(b, file), ReadWord(w, file), ReadDword(d, file);
  EXPECT_EQ(b, 0x01);
  EXPECT_EQ(w, 0x0302);
  EXPECT_EQ(d, 0x07060504u);
  EXPECT_EQ(TellFile(file), 7);
}

TEST_F(FileHelpersTest, CountedTextsRoundTrip) {
  struct Case {
    const wchar_t* text;
    // The wide form must return the text unchanged, while the ANSI form puts one question mark for
    // a character it can't hold. The emoji gives a single mark, although it takes two UTF-16
    // units.
    const wchar_t* ansiBack;  // what the ANSI form gives back
  } cases[] = {
      {L"", L""},
      {L"caf\u00e9", L"caf\u00e9"},
      {L"\u20ac 12", L"\u20ac 12"},
      {L"M\u00fcller", L"M\u00fcller"},
      {L"\u03a9mega \U0001F600", L"?mega ?"},  // outside the code page
  };
  for (const Case& c : cases) {
    // The mode empties the file, so each case starts at position 0 with nothing left from the one
    // before.
    FILE* file = Open("texts.bin", L"w+b");
    size_t wideBytes = WriteCountedWideString(c.text, file);
    size_t ansiBytes = WriteCountedAnsiString(c.text, file);
    SeekFile(file, 0, SEEK_SET);
    std::unique_ptr<wchar_t[]> wide;
    EXPECT_EQ(ReadCountedWideStringAlloc(wide, file), wideBytes);
    EXPECT_STREQ(wide.get(), c.text);
    CString ansi;
    EXPECT_EQ(ReadCountedAnsiString(ansi, file), ansiBytes);
    EXPECT_STREQ(ansi.GetString(), c.ansiBack);
  }
}

TEST_F(FileHelpersTest, CountedFormsByteForByte) {
  FILE* file = Open("forms.bin", L"w+b");
  WriteCountedAnsiString(L"\u20ac\u00e9", file);
  WriteCountedWideString(L"\U0001F600", file);
  std::fflush(file);
  // Both counts include the closing zero. The euro sign and the accented e take one byte each, 80
  // and E9, which makes 3 with the zero. The emoji is the surrogate pair D83D DE00, two units, and
  // again 3 with the zero. The s suffix keeps the zero byte inside the literal.
  EXPECT_EQ(folder_.Get("forms.bin"), Le32(3) + "\x80\xe9" + std::string(1, '\0') + Le32(3) +
                                          "\x3d\xd8\x00\xde"s + std::string(2, '\0'));
}

TEST_F(FileHelpersTest, WideLengthPeekAndBufferRead) {
  FILE* file = WithBytes(Le32(2) + "h\0i\0"s + "tail");
  uint32_t n = 0;
  // A null buffer asks only for the count: the call reports the 4 bytes of the count, then leaves
  // the position where it was.
  EXPECT_EQ(ReadCountedWideString(nullptr, n, file), 4u);
  EXPECT_EQ(n, 2u);
  EXPECT_EQ(TellFile(file), 0);  // a peek
  wchar_t buffer[3] = {L'x', L'x', L'x'};
  // Returns 4 bytes of count and 2 units of 2 bytes. The stored text has no closing zero and the
  // reader adds none, so the third element keeps its x.
  EXPECT_EQ(ReadCountedWideString(buffer, n, file), 8u);
  EXPECT_EQ(std::wstring(buffer, 2), L"hi");
  EXPECT_EQ(buffer[2], L'x');
  std::unique_ptr<wchar_t[]> held(new wchar_t[1]{L'k'});
  EXPECT_EQ(ReadCountedWideStringAlloc(held, file), 0u);  // already holds a text: nothing read
  EXPECT_EQ(TellFile(file), 8);
}

TEST_F(FileHelpersTest, EmptyCountedWideTextIsAnEmptyString) {
  FILE* file = WithBytes(Le32(0));
  std::unique_ptr<wchar_t[]> text;
  EXPECT_EQ(ReadCountedWideStringAlloc(text, file), 4u);
  // A count of 0 still allocates, so a caller can tell an empty text from one that was not read.
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text[0], L'\0');
}

// Counts that claim more than the file holds fail cleanly, without allocating the count.
TEST_F(FileHelpersTest, HostileCountsFailWithoutAllocating) {
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"huge", Le32(0xFFFFFFFF) + "abc"},
      {"one short", Le32(4) + "abc"},
  };
  for (const Case& c : cases) {
    FILE* file = WithBytes(c.bytes);
    CString ansi;
    EXPECT_EQ(ErrorOf([&] { ReadCountedAnsiString(ansi, file); }), ENODATA) << c.what;
    SeekFile(file, 0, SEEK_SET);
    std::unique_ptr<wchar_t[]> wide;
    EXPECT_EQ(ErrorOf([&] { ReadCountedWideStringAlloc(wide, file); }), ENODATA) << c.what;
    EXPECT_EQ(wide, nullptr);
  }
}

TEST_F(FileHelpersTest, OptionalBlocks) {
  FILE* file = Open("optional.bin", L"w+b");
  uint32_t value = 0x11223344;
  // One flag byte and the 4 bytes of the value make 5; a null pointer writes only a zero flag, 1
  // byte.
  EXPECT_EQ(WriteOptional(&value, 4, 1, file), 5u);
  EXPECT_EQ(WriteOptional(nullptr, 4, 1, file), 1u);
  std::fflush(file);
  // The explicit length of 6 keeps the final zero flag, which would otherwise end the string.
  EXPECT_EQ(folder_.Get("optional.bin"), std::string("\x01\x44\x33\x22\x11\x00", 6));
  SeekFile(file, 0, SEEK_SET);
  uint32_t read = 0, untouched = 7;
  EXPECT_EQ(ReadOptional(&read, 4, 1, file), 5u);
  EXPECT_EQ(read, value);
  // A zero flag consumes one byte and leaves the target alone, so a default set beforehand
  // survives.
  EXPECT_EQ(ReadOptional(&untouched, 4, 1, file), 1u);
  EXPECT_EQ(untouched, 7u);
  EXPECT_EQ(TellFile(file), 6);
}

TEST_F(FileHelpersTest, LinesAndEndOfFile) {
  FILE* file = WithBytes("one\r\ntwo");
  wchar_t line[8];
  // The carriage return is dropped and the newline kept; the last line has none, which is how a
  // caller sees that the text ended without one.
  EXPECT_STREQ(ReadLine(line, 8, file), L"one\n");
  EXPECT_STREQ(ReadLine(line, 8, file), L"two");
  EXPECT_EQ(ReadLine(line, 8, file), nullptr);
  EXPECT_TRUE(IsEndOfFile(file));
}

}  // namespace
