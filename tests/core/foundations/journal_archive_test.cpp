// The journal archive: nested records cut into chunks and read back along them.
#include "core/foundations/journal_archive.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <cereal/types/string.hpp>
#include <gtest/gtest.h>

#include "core/foundations/stream_transfers.h"
#include "platform/io/wide_file.h"
#include "tests/support/little_endian.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace std::string_literals;
using testing_support::Le;
using testing_support::ScratchFolder;

// A chunk is an 8-byte length followed by that many bytes; an empty one is the length zero alone.
std::string Chunk(const std::string& content) { return Le(content.size(), 8) + content; }

// The length covers the 14 bytes of fields after it (4 + 4 + 2 + 4) and the body, but neither copy
// of the length itself. With the body Chunk("bb"), 10 bytes long, it is 24 and the whole record
// takes 32 bytes.
std::string Record(uint16_t type, uint32_t id, const std::string& body) {
  uint32_t length = static_cast<uint32_t>(14 + body.size());
  return Le(length, 4) + Le(1, 4) + Le(2, 4) + Le(type, 2) + Le(id, 4) + body + Le(length, 4);
}

// The envelope around a body, as the undo journal writes and reads it, reduced to what the archive needs.
class JournalArchiveTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(journal_.Open(folder_.Wide("journal").c_str(), L"w+b", _SH_DENYRW)); }

  // The start is taken after prepareWriteHead, because in a nested record the enclosing chunk has
  // to be finished before the new head begins. The first of the three head values is a placeholder
  // that EndWrite overwrites, so the caller must hand the returned position back to it.
  int64_t StartWrite(uint16_t type, uint32_t id) {
    journal_.prepareWriteHead();
    int64_t start = journal_.rawTell();
    uint32_t head[3] = {0, 1, 2};
    journal_.rawWrite(head, 4, 3);
    journal_.rawWrite(&type, 2, 1);
    journal_.rawWrite(&id, 4, 1);
    journal_.beginWriteBody();
    return start;
  }
  void EndWrite(int64_t start) {
    journal_.endWriteBody();
    int64_t end = journal_.rawTell();
    // The end is measured before the trailing length is written, and 4 removes the leading one,
    // which matches what Record computes.
    uint32_t length = static_cast<uint32_t>(end - start - 4);
    journal_.rawSeek(start, SEEK_SET);
    journal_.rawWrite(&length, 4, 1);
    // Patching the head moved the position, so it returns to the end before the trailer is
    // written. Only after that may the enclosing record resume with a new chunk.
    journal_.rawSeek(end, SEEK_SET);
    journal_.rawWrite(&length, 4, 1);
    journal_.resumeWrite();
  }
  uint32_t StartRead() {
    journal_.prepareReadHead();
    char head[18];
    EXPECT_EQ(journal_.rawRead(head, 1, 18), 18u);
    journal_.beginReadBody();
    uint32_t id;
    // The id follows 4 + 4 + 4 + 2 bytes of head, hence offset 14; memcpy avoids reading an
    // unaligned integer.
    std::memcpy(&id, head + 14, 4);
    return id;
  }
  // The trailer lies outside the body and must be consumed before resumeRead, or the enclosing
  // record would look for its next chunk in the wrong place.
  void EndRead() {
    journal_.endReadBody();
    uint32_t trailer;
    EXPECT_EQ(journal_.rawRead(&trailer, 4, 1), 1u);
    journal_.resumeRead();
  }
  // The journal is opened denying others access, so it is closed before the file is read. No more
  // records can be written afterwards.
  std::string Written() {
    journal_.Close();
    return folder_.Get("journal");
  }

  ScratchFolder folder_;
  Journaling::Journal journal_;
};

TEST_F(JournalArchiveTest, NestedRecordCutsTheBodyIntoChunks) {
  int64_t outer = StartWrite(7, 5);
  StreamWriteBytes("AA", 2, &journal_);
  journal_.getOutputArchive()(uint16_t{0x4242});  // values and raw bytes share one chunk
  int64_t inner = StartWrite(2, 6);
  StreamWriteBytes("bb", 2, &journal_);
  EndWrite(inner);
  journal_.getOutputArchive()(uint8_t{'C'});
  EndWrite(outer);
  EXPECT_NO_THROW(journal_.checkBeforeDoingActually());

  std::string nested = Record(2, 6, Chunk("bb"));
  // The value 0x4242 is two 'B' bytes in either byte order, which makes the first chunk "AABB".
  // The nested record ends that chunk, and 'C' goes into a second one.
  EXPECT_EQ(Written(), Record(7, 5, Chunk("AABB") + nested + Chunk("C")));
}

TEST_F(JournalArchiveTest, EmptyBodiesAreEmptyChunks) {
  int64_t empty = StartWrite(2, 1);
  EndWrite(empty);
  int64_t container = StartWrite(7, 2);
  EndWrite(StartWrite(2, 3));
  EndWrite(container);
  std::string zero = Chunk("");
  // A container holding just one record still has a chunk on each side of it, both of length zero.
  EXPECT_EQ(Written(), Record(2, 1, zero) + Record(7, 2, zero + Record(2, 3, zero) + zero));
}

TEST_F(JournalArchiveTest, BodiesReadBackAlongTheSameChunks) {
  int64_t outer = StartWrite(7, 5);
  journal_.getOutputArchive()(uint32_t{11}, std::string("before"));
  int64_t inner = StartWrite(2, 6);
  journal_.getOutputArchive()(uint32_t{22});
  EndWrite(inner);
  journal_.getOutputArchive()(uint32_t{33});
  EndWrite(outer);
  // Switching from writing to reading needs a reposition, and the walk starts at the first record.
  journal_.rawSeek(0, SEEK_SET);

  uint32_t a = 0, b = 0, c = 0;
  std::string text;
  EXPECT_EQ(StartRead(), 5u);
  journal_.getInputArchive()(a, text);
  EXPECT_EQ(StartRead(), 6u);
  journal_.getInputArchive()(b);
  EndRead();
  journal_.getInputArchive()(c);
  // The failed read leaves c at 33, as checked below, and the record can still be ended normally.
  EXPECT_THROW(journal_.getInputArchive()(c), cereal::Exception);  // past what was written
  EndRead();
  EXPECT_EQ(journal_.readNesting(), 0u);
  EXPECT_NO_THROW(journal_.checkBeforeDoingActually());
  EXPECT_EQ(a, 11u);
  EXPECT_EQ(text, "before");
  EXPECT_EQ(b, 22u);
  EXPECT_EQ(c, 33u);
}

TEST_F(JournalArchiveTest, UseInTheWrongStateThrowsTheOperationName) {
  auto nameOf = [](auto call) -> std::string {
    try {
      call();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no exception";
  };
  EXPECT_EQ(nameOf([&] { journal_.getOutputArchive(); }), "Journaling::Journal::getOutputArchive");
  EXPECT_EQ(nameOf([&] { journal_.getInputArchive(); }), "Journaling::Journal::getInputArchive");
  // Without an open record the stream calls report zero elements instead of throwing. The valid
  // position on the next line shows that the file itself is open.
  EXPECT_EQ(journal_.Write("x", 1, 1), 0u);  // no record open
  EXPECT_NE(journal_.rawTell(), -1);
  char byte;
  EXPECT_EQ(journal_.Read(&byte, 1, 1), 0u);
  try {
    StreamWriteBytes("x", 1, &journal_);
    ADD_FAILURE() << "no exception";
  } catch (CReadWriteException* e) {
    // The exception is thrown as a pointer, so the catcher has to release it.
    e->Delete();
  }

  // The record is left open on purpose: while it is being written, both the check and the input
  // archive must refuse.
  StartWrite(2, 1);
  EXPECT_EQ(nameOf([&] { journal_.checkBeforeDoingActually(); }), "Journaling::Journal::checkBeforeDoingActually");
  EXPECT_EQ(nameOf([&] { journal_.getInputArchive(); }), "Journaling::Journal::getInputArchive");
}

TEST_F(JournalArchiveTest, CannotBePositionedAsAStream) {
  // The stream interface hides the position and rejects seeking, unlike rawTell and rawSeek, which
  // the record code relies on.
  EXPECT_EQ(journal_.Tell(), 0);
  EXPECT_EQ(journal_.Seek(0, SEEK_SET), -1);
  EXPECT_FALSE(journal_.IsSeekable());
  try {
    StreamSeek(&journal_, 0, SEEK_SET);
    ADD_FAILURE() << "no exception";
  } catch (CReadWriteException* e) {
    e->Delete();
  }
}

TEST(JournalArchiveFile, OpenAndCloseWithoutAFile) {
  ScratchFolder folder;
  Journaling::Journal journal;
  EXPECT_FALSE(journal.IsOpen());
  EXPECT_EQ(journal.rawWrite("x", 1, 1), 0u);
  EXPECT_EQ(journal.rawSeek(0, SEEK_SET), -1);
  EXPECT_EQ(journal.rawTell(), -1);
  journal.Close();  // nothing to do
  try {
    // The mode can create a file but not its missing parent folders, so opening fails with ENOENT
    // and the journal stays closed.
    journal.Open(folder.Wide("no/such/folder").c_str(), L"w+b", _SH_DENYRW);
    ADD_FAILURE() << "no exception";
  } catch (CReadWriteException* e) {
    EXPECT_EQ(e->GetError(), ENOENT);
    e->Delete();
  }
  EXPECT_FALSE(journal.IsOpen());
}

}  // namespace
