// BuffFile: buffered reads, writes and seeks against an in-memory model.
#include "core/foundations/buff_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/win/read_write_exception.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::ScratchFolder;

class BuffFileTest : public testing::Test {
 protected:
  BuffFile* Open(const wchar_t* mode, uint32_t capacity) {
    BuffFile* handle = BuffOpen(folder_.Wide("file.bin").c_str(), mode, 0, capacity);
    EXPECT_NE(handle, nullptr);
    return handle;
  }
  void Write(BuffFile* h, const std::string& bytes) { EXPECT_EQ(BuffWrite(bytes.data(), 1, bytes.size(), h), bytes.size()); }
  std::string Read(BuffFile* h, size_t n) {
    std::string bytes(n, '\0');
    bytes.resize(BuffRead(bytes.data(), 1, n, h));
    return bytes;
  }
  ScratchFolder folder_;
};

// A write into a buffer that was filled by reading must land, and be told, at the logical position.
TEST_F(BuffFileTest, WriteAfterReadKeepsThePosition) {
  BuffFile* h = Open(L"wb", 16);
  Write(h, "ABCDEFGHIJ");
  BuffClose(h);
  h = Open(L"r+b", 16);
  EXPECT_EQ(Read(h, 4), "ABCD");
  Write(h, "xy");
  EXPECT_EQ(BuffTell(h), 6);
  EXPECT_EQ(BuffSeek(h, 0, SEEK_END), 0);
  EXPECT_EQ(BuffTell(h), 10);
  Write(h, "Z");
  EXPECT_EQ(BuffClose(h), 0);
  EXPECT_EQ(folder_.Get("file.bin"), "ABCDxyGHIJZ");
}

TEST_F(BuffFileTest, SeekBackIntoADirtyBufferOverwrites) {
  BuffFile* h = Open(L"w+b", 8);
  Write(h, "12345678");  // fills the buffer exactly
  BuffSeek(h, 2, SEEK_SET);
  Write(h, "ab");  // still inside the full buffer: must not flush and move on
  EXPECT_EQ(BuffTell(h), 4);
  BuffSeek(h, -1, SEEK_END);
  Write(h, "Z9");  // crosses the buffer's end
  BuffClose(h);
  EXPECT_EQ(folder_.Get("file.bin"), "12ab567Z9");
}

TEST_F(BuffFileTest, ReadingAtAndBeyondTheEnd) {
  folder_.Put("file.bin", "abc");
  BuffFile* h = Open(L"rb", 2);
  EXPECT_EQ(Read(h, 10), "abc");  // fewer at the end, no exception
  EXPECT_TRUE(BuffIsAtEnd(h));
  EXPECT_EQ(BuffSeek(h, 100, SEEK_SET), 100);
  EXPECT_FALSE(BuffIsAtEnd(h));
  EXPECT_EQ(Read(h, 1), "");
  EXPECT_EQ(BuffSeek(h, 1, 7), 0);  // unknown whence: nothing moves
  EXPECT_EQ(BuffTell(h), 100);
  BuffSeek(h, 0, SEEK_SET);
  EXPECT_EQ(Read(h, 2), "ab");
  FILE* file = BuffDetach(h);  // the file continues where the handle stood
  EXPECT_EQ(std::fgetc(file), 'c');
  std::fclose(file);
}

// Borrowing hands out only bytes the buffer holds, and moves on exactly as a read would; a dirty
// buffer's bytes are the ones written.
TEST_F(BuffFileTest, BorrowTakesBufferedBytesOnly) {
  folder_.Put("file.bin", "abcdefgh");
  BuffFile* h = Open(L"r+b", 4);
  EXPECT_EQ(BuffBorrow(1, h), nullptr);  // nothing buffered before the first fill
  EXPECT_EQ(Read(h, 1), "a");
  const uint8_t* at = BuffBorrow(2, h);
  ASSERT_NE(at, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(at), 2), "bc");
  EXPECT_EQ(BuffTell(h), 3);
  EXPECT_EQ(BuffBorrow(2, h), nullptr);  // one byte left in the buffer: no move
  EXPECT_EQ(BuffTell(h), 3);
  EXPECT_EQ(Read(h, 3), "def");  // the read refills past the buffer's end
  Write(h, "X");
  BuffSeek(h, 5, SEEK_SET);
  at = BuffBorrow(2, h);
  ASSERT_NE(at, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(at), 2), "fX");
  EXPECT_EQ(BuffBorrow(0, h), h->data.get() + h->pos);
  EXPECT_EQ(BuffBorrow(1, nullptr), nullptr);
  BuffClose(h);
}

TEST_F(BuffFileTest, OpenFailures) {
  try {
    BuffOpen(folder_.Wide("missing").c_str(), L"rb", 0, 16);
    ADD_FAILURE() << "no exception";
  } catch (CReadWriteException* e) {
    EXPECT_EQ(e->GetError(), ENOENT);
    e->Delete();
  }
  EXPECT_EQ(BuffOpen(folder_.Wide("zero").c_str(), L"wb", 0, 0), nullptr);
}

TEST_F(BuffFileTest, CountedTransfers) {
  BuffFile* h = Open(L"w+b", 16);
  BuffWriteCountedBytes("\x01\x02\x03", 3, h);
  BuffWriteCountedAnsiString(L"\u20ac\u00fc", h);
  BuffWriteCountedAnsiString(std::wstring(40000, L'a').c_str(), h);
  BuffWriteDword(0xFFFFFFFF, h);  // a hostile count with nothing behind it
  BuffSeek(h, 0, SEEK_SET);

  uint32_t n = 0;
  EXPECT_EQ(BuffReadCountedBytes(nullptr, n, h), 4u);
  EXPECT_EQ(n, 3u);
  EXPECT_EQ(BuffTell(h), 0);
  std::vector<uint8_t> block;
  EXPECT_EQ(BuffReadCountedBytes(&block, n, h), 7u);
  EXPECT_EQ(block, (std::vector<uint8_t>{1, 2, 3}));
  CString text;
  EXPECT_EQ(BuffReadCountedAnsiString(text, h), 7u);
  EXPECT_STREQ(text.GetString(), L"\u20ac\u00fc");
  EXPECT_EQ(BuffReadCountedAnsiString(text, h), 4u + 32768u);  // capped, zero included
  EXPECT_EQ(text.GetLength(), 32767);
  try {
    BuffReadCountedBytes(&block, n, h);
    ADD_FAILURE() << "no exception";
  } catch (CReadWriteException* e) {
    EXPECT_EQ(e->GetError(), ENODATA);
    e->Delete();
  }
  BuffClose(h);
}

// A read that fails fails the fill that needs its bytes, with the read's errno, whether that block was
// read ahead or not. The file is the process's own memory, where a page mapped from beyond the end of
// a file cannot be read (EIO).
TEST_F(BuffFileTest, AFailedReadFailsTheFillThatNeedsIt) {
  const auto page = static_cast<uint32_t>(::sysconf(_SC_PAGESIZE));
  folder_.Put("page", std::string(page, 'x'));
  const int fd = ::open(folder_.Native("page").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  void* map = ::mmap(nullptr, 2 * page, PROT_READ, MAP_SHARED, fd, 0);
  ::close(fd);
  ASSERT_NE(map, MAP_FAILED);
  for (bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "reading ahead" : "");
    BuffFile* h = BuffOpen(L"/proc/self/mem", L"rb", 0, page);
    ASSERT_NE(h, nullptr);
    if (ahead) BuffEnableReadAhead(h);
    BuffSeek(h, static_cast<int64_t>(reinterpret_cast<uintptr_t>(map)), SEEK_SET);
    EXPECT_EQ(Read(h, page), std::string(page, 'x'));
    // Time for the helper to have made its read, which the next fill then takes instead of reading
    // for itself (either way the fill must fail).
    if (ahead) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    try {
      Read(h, 1);
      ADD_FAILURE() << "no exception";
    } catch (CReadWriteException* e) {
      EXPECT_EQ(e->GetError(), EIO);
      e->Delete();
    }
    BuffClose(h);
  }
  ::munmap(map, 2 * page);
}

// Random seeks, reads and writes agree byte for byte with a plain in-memory file, also while the
// block after the buffer is being read ahead.
TEST_F(BuffFileTest, AgreesWithAnInMemoryModel) {
  for (bool ahead : {false, true}) {
    for (uint32_t capacity : {1u, 16u, 2u * 1024 * 1024}) {
      SCOPED_TRACE(testing::Message() << capacity << (ahead ? " reading ahead" : ""));
      std::mt19937 random(capacity);
      std::string model;
      int64_t pos = 0;
      BuffFile* h = Open(L"w+b", capacity);
      if (ahead) BuffEnableReadAhead(h);
      // Mostly small transfers, now and then one past the buffer's size, so that every path is taken
      // while the file stays a few buffers long.
      size_t small = std::min<size_t>(2 * capacity + 2, 4096);
      auto sizeOf = [&] {
        bool big = random() % 1000 == 0;
        return random() % ((big ? capacity + capacity / 2 : small) + 1);
      };
      for (int op = 0; op < 10000; ++op) {
        switch (random() % 3) {
          case 0: {
            int whence = static_cast<int>(random() % 3);
            int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? pos : static_cast<int64_t>(model.size());
            int64_t target = static_cast<int64_t>(random() % (model.size() + small));
            ASSERT_EQ(BuffSeek(h, target - base, whence), target - base);
            pos = target;
            break;
          }
          case 1: {
            size_t n = sizeOf();
            std::string expected = pos < static_cast<int64_t>(model.size()) ? model.substr(pos, n) : "";
            ASSERT_EQ(Read(h, n), expected) << "op " << op;
            pos += static_cast<int64_t>(expected.size());
            break;
          }
          default: {
            std::string bytes(sizeOf(), '\0');
            for (char& c : bytes) c = static_cast<char>('a' + random() % 26);
            // Writing past the end leaves a hole of zeros; writing nothing there extends nothing.
            if (!bytes.empty() && static_cast<int64_t>(model.size()) < pos) model.resize(pos, '\0');
            if (!bytes.empty()) model.replace(pos, bytes.size(), bytes);
            Write(h, bytes);
            pos += static_cast<int64_t>(bytes.size());
          }
        }
        ASSERT_EQ(BuffTell(h), pos) << "op " << op;
      }
      BuffClose(h);
      ASSERT_EQ(folder_.Get("file.bin"), model);
      EXPECT_GT(model.size(), size_t{capacity});  // the run went past one buffer
    }
  }
}

}  // namespace
