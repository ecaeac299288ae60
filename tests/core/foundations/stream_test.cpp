// The streams: strict typed transfers, counted strings and buffered file streams.
#include "core/foundations/stream_transfers.h"

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "core/foundations/buff_file_stream.h"
#include "tests/support/read_write_error.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace std::string_literals;
using testing_support::ErrorOf;
using testing_support::ScratchFolder;

// A stream over bytes in memory that moves at most limit items per call, to provoke short transfers.
class MemoryStream : public Stream {
 public:
  explicit MemoryStream(std::string bytes = {}) : bytes_(std::move(bytes)) {}
  // Writing appends at the end and leaves at_ alone, so a test can write first and then read from
  // the start without seeking. The count returned is in items and may be less than asked when
  // limit_ is lower.
  size_t Write(const void* buffer, size_t size, size_t count) override {
    count = std::min(count, limit_);
    bytes_.append(static_cast<const char*>(buffer), size * count);
    return count;
  }
  // Only whole items are handed out: with 3 bytes left and a size of 2, one item is read and the
  // last byte stays. The size must not be zero, since it divides the bytes that remain.
  size_t Read(void* buffer, size_t size, size_t count) override {
    count = std::min({count, limit_, (bytes_.size() - at_) / size});
    bytes_.copy(static_cast<char*>(buffer), size * count, at_);
    at_ += size * count;
    return count;
  }
  std::string bytes_;
  size_t at_ = 0;
  size_t limit_ = SIZE_MAX;
};

TEST(StrictTransfers, ShortOrMissingStreamsThrow) {
  char buffer[8] = {};
  EXPECT_EQ(StreamRead(buffer, 4, 0, nullptr), 0u);  // nothing asked, nothing thrown
  EXPECT_EQ(StreamWrite(buffer, 4, 0, nullptr), 0u);
  // With something to move, a null stream throws; the calls above pass only because their count is
  // zero.
  EXPECT_EQ(ErrorOf([&] { StreamRead(buffer, 4, 1, nullptr); }), EBADF);
  EXPECT_EQ(ErrorOf([&] { StreamWrite(buffer, 4, 1, nullptr); }), EBADF);
  EXPECT_EQ(ErrorOf([&] { StreamSeek(nullptr, 0, SEEK_SET); }), EBADF);
  EXPECT_EQ(ErrorOf([&] { StreamTell(nullptr); }), EBADF);

  MemoryStream stream("abc");
  EXPECT_EQ(StreamReadBytes(buffer, 2, &stream), 2u);
  // One byte of "abc" is left and two are asked for, so the short read throws instead of returning
  // 1.
  EXPECT_EQ(ErrorOf([&] { StreamReadBytes(buffer, 2, &stream); }), ENODATA);
  // From here the stream takes one of the two bytes, and a short write is reported as EIO.
  stream.limit_ = 1;
  EXPECT_EQ(ErrorOf([&] { StreamWriteBytes("xy", 2, &stream); }), EIO);
}

TEST(StrictTransfers, FileFailuresKeepTheRuntimeErrorNumber) {
  ScratchFolder folder;
  folder.Put("r.bin", "1234");
  FILE* readOnly = std::fopen(folder.Native("r.bin").c_str(), "rb");
  FileStream stream(readOnly);
  EXPECT_EQ(ErrorOf([&] { StreamWriteBytes("x", 1, &stream); }), EBADF);
  EXPECT_EQ(ErrorOf([&] { StreamSeek(&stream, -1, SEEK_SET); }), EINVAL);
  uint32_t dword = 0;
  // The strict calls return bytes, not items: one dword gives 4.
  EXPECT_EQ(StreamReadDwords(&dword, 1, &stream), 4u);
  EXPECT_EQ(StreamTell(&stream), 4);
  // The test closes the file itself while the stream object still exists, so FileStream must not
  // close a handle it was given.
  std::fclose(readOnly);

  // Without a file the plain calls report failure through 0 or -1, while the strict wrappers turn
  // the same failure into an exception. Its error number is left open; only the throwing is
  // checked.
  FileStream none;
  EXPECT_EQ(none.Write("x", 1, 1), 0u);
  EXPECT_EQ(none.Read(&dword, 4, 1), 0u);
  EXPECT_EQ(none.Tell(), -1);
  EXPECT_EQ(none.Seek(0, SEEK_SET), -1);
  EXPECT_NE(ErrorOf([&] { StreamTell(&none); }), -1);
  EXPECT_NE(ErrorOf([&] { StreamSeek(&none, 0, SEEK_SET); }), -1);
}

TEST(StrictTransfers, TypedItems) {
  MemoryStream stream;
  const double values[] = {1.5, -2.25};
  EXPECT_EQ(WriteStream(values, 2, &stream), 16u);
  const bool flags[] = {true, false};
  EXPECT_EQ(WriteStream(flags, 2, &stream), 2u);
  double back[2];
  bool flagsBack[2];
  EXPECT_EQ(ReadStream(back, 2, &stream), 16u);
  EXPECT_EQ(ReadStream(flagsBack, 2, &stream), 2u);
  EXPECT_EQ(back[1], -2.25);
  EXPECT_FALSE(flagsBack[1]);
}

// A block is stored as a marker byte, 1 or 0, followed by the data only if it is present. The
// value 0x01020304 therefore takes 5 bytes, low byte first, and a null pointer takes 1.
TEST(StrictTransfers, OptionalBlocks) {
  MemoryStream stream;
  uint32_t value = 0x01020304;
  EXPECT_EQ(StreamWriteOptional(&value, 4, 1, &stream), 5u);
  EXPECT_EQ(StreamWriteOptional(nullptr, 4, 1, &stream), 1u);
  EXPECT_EQ(stream.bytes_, "\x01\x04\x03\x02\x01\x00"s);
  // A spare byte follows the absent block, so a reader that went too far would consume it and at_
  // would not stay at 6.
  stream.bytes_ += "\x7f";
  uint32_t present = 0, absent = 99;
  EXPECT_EQ(StreamReadOptional(&present, 4, 1, &stream), 5u);
  EXPECT_EQ(present, value);
  EXPECT_EQ(StreamReadOptional(&absent, 4, 1, &stream), 1u);
  EXPECT_EQ(absent, 99u);
  EXPECT_EQ(stream.at_, 6u);  // exactly one byte for the absent block
}

TEST(CountedStrings, Forms) {
  // The stored form is a four-byte count, low byte first, then that many Windows-1252 bytes, the
  // count including the closing zero.
  struct Case {
    std::string stored;
    const wchar_t* text;
  } cases[] = {
      {"\x01\0\0\0\0"s, L""},
      {"\x03\0\0\0\x80\xfc\0"s, L"\u20ac\u00fc"},
      {"\x03\0\0\0abc"s, L"ab"},        // the last byte is dropped even when it is not a zero
      {"\x04\0\0\0a\0b\0"s, L"a"},     // the text ends at the first zero
      {"\0\0\0\0"s, L""},
  };
  for (const Case& c : cases) {
    MemoryStream stream(c.stored);
    // The old text shows that an empty stored string really clears the target.
    CString text(L"old");
    // The result counts all stored bytes, even those after an early zero: the "a" case gives 4 + 4
    // = 8.
    EXPECT_EQ(StreamReadCString(text, &stream), c.stored.size());
    EXPECT_STREQ(text.GetString(), c.text);
  }
  MemoryStream out;
  // An empty string is written with count 1 and its zero, although a count of 0 can also be read.
  EXPECT_EQ(StreamWriteCString(L"", &out), 5u);
  EXPECT_EQ(out.bytes_, "\x01\0\0\0\0"s);
  out.bytes_.clear();
  EXPECT_EQ(StreamWriteCString(L"\u00e9\u03a9", &out), 7u);  // outside the code page: "?"
  EXPECT_EQ(out.bytes_, "\x03\0\0\0\xe9?\0"s);

  // The count claims 0xFFFFFFFF bytes but three follow, so reading must fail with ENODATA. The
  // literal is split because "abc" would otherwise be read as more hex digits of the last escape.
  MemoryStream hostile("\xff\xff\xff\xff" "abc"s);
  CString text;
  EXPECT_EQ(ErrorOf([&] { StreamReadCString(text, &hostile); }), ENODATA);
}

TEST(BuffFileStreams, TransfersSeeksAndClose) {
  ScratchFolder folder;
  BuffFileStream stream;
  EXPECT_EQ(stream.Tell(), -1);
  EXPECT_EQ(stream.Seek(0, SEEK_SET), -1);
  EXPECT_EQ(stream.Write("x", 1, 1), 0u);
  EXPECT_EQ(stream.Close(), 0);
  EXPECT_NE(ErrorOf([&] { stream.Open(folder.Wide("missing/x").c_str(), L"rb", 0, 64); }), -1);

  ASSERT_TRUE(stream.Open(folder.Wide("s.bin").c_str(), L"w+b", 0, 64));
  EXPECT_TRUE(stream.IsSeekable());
  const uint32_t dwords[] = {1, 2, 3};
  EXPECT_EQ(stream.Write(dwords, 4, 3), 3u);
  EXPECT_EQ(stream.Tell(), 12);
  EXPECT_EQ(stream.Seek(4, 7), -1);  // unknown origin
  EXPECT_EQ(stream.Seek(-5, SEEK_SET), -1);
  // The two refused seeks must leave the position at 12, so going back 4 lands on 8, where the
  // third dword starts.
  EXPECT_EQ(stream.Seek(-4, SEEK_CUR), 0);
  EXPECT_EQ(stream.Read(nullptr, 4, 0), 0u);
  uint32_t last = 0;
  EXPECT_EQ(stream.Read(&last, 4, 1), 1u);
  EXPECT_EQ(last, 3u);
  EXPECT_EQ(stream.Read(&last, 4, 1), 0u);
  EXPECT_EQ(stream.Close(), 0);
  // The file is compared after Close, when buffered data must have reached it.
  EXPECT_EQ(folder.Get("s.bin"), "\x01\0\0\0\x02\0\0\0\x03\0\0\0"s);
}

}  // namespace
