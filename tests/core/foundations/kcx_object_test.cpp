// cKCXobject: identity, operations, records and journal strings.
#include "core/foundations/kcx_object.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/core/foundations/journal_test_objects.h"
#include "tests/support/read_write_error.h"

namespace {

using namespace std::string_literals;
using journal_test::JournalTest;
using journal_test::Probe;

// Ids come from one running counter when the second argument is true, so the two objects must be
// created back to back for the +1 check to hold. With false, or with the default constructor, the
// id is 0xFFFFFFFF.
TEST(KcxIdentity, IdsTypesAndCopies) {
  cKCXobject first(KcxTypes::KCX_cEVENT, true), second(KcxTypes::KCX_cEVENT, true);
  EXPECT_EQ(second.getId(), first.getId() + 1);
  cKCXobject anonymous(KcxTypes::KCX_CTheme, false), plain;
  EXPECT_EQ(anonymous.getId(), 0xFFFFFFFFu);
  EXPECT_EQ(plain.getId(), 0xFFFFFFFFu);
  EXPECT_EQ(plain.getType(), 0);
  EXPECT_EQ(plain.whoAmI(), L"Abstract ZRW object");

  first.setJournal(9);
  first.SetDirty(true);
  // setJournal returns the number it replaces: 9 comes back here and 7 is what the assignment
  // below copies.
  EXPECT_EQ(first.setJournal(7), 9u);
  anonymous = first;  // the target keeps its own type
  EXPECT_EQ(anonymous.getType(), KcxTypes::KCX_CTheme);
  EXPECT_EQ(anonymous.getId(), first.getId());
  EXPECT_EQ(anonymous.getJournal(), 7u);
  EXPECT_TRUE(anonymous.IsDirty());
  // Copy construction takes the type along with the rest, unlike assignment, because a new object
  // has no type of its own to keep.
  cKCXobject copied(first);
  EXPECT_EQ(copied.getType(), KcxTypes::KCX_cEVENT);
}

TEST(KcxIdentity, JournalingSuppressionStaysWithTheObjectItsJournalStateMoves) {
  cKCXobject reader(KcxTypes::KCX_CGFlagChart, true), other(KcxTypes::KCX_CGFlagChart, true);
  EXPECT_FALSE(reader.IsJournalingSuppressed());
  reader.SuppressJournaling(true);
  EXPECT_TRUE(reader.IsJournalingSuppressed());
  // Assignment and transfer both run before the check, so neither of them may carry the flag
  // across.
  other = reader;
  other.transfer(reader);
  EXPECT_FALSE(other.IsJournalingSuppressed()) << "not part of the journal state";
  reader.SuppressJournaling(false);
  EXPECT_FALSE(reader.IsJournalingSuppressed());
}

TEST(KcxDebugOutput, GoesToStandardErrorOnlyWhenAskedFor) {
  // A value inherited from the environment would make the quiet case print, so the variable is
  // removed first.
  unsetenv("VZ_DEBUG");
  testing::internal::CaptureStderr();
  cKCXobject::slowOutputDebug(L"quiet");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  // The variable is set after a call that has already run quietly, so its absence must not be
  // remembered from that first call.
  setenv("VZ_DEBUG", "1", 1);
  testing::internal::CaptureStderr();
  cKCXobject::slowOutputDebug(L"r\u00e9cord\n");
  cKCXobject::slowOutputDebug(nullptr);
  // U+00E9 becomes the two UTF-8 bytes C3 A9, and the null text adds nothing. The literal is split
  // because the c of "cord" would otherwise be read as another digit of the hex escape.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "r\xc3\xa9" "cord\n");
  unsetenv("VZ_DEBUG");
}

TEST(KcxOperations, InverseSwapsInsertWithDeleteAndBeforeWithAfter) {
  EXPECT_EQ(InverseOperation(JOURNAL_INSERT), JOURNAL_DELETE);
  EXPECT_EQ(InverseOperation(JOURNAL_DELETE), JOURNAL_INSERT);
  EXPECT_EQ(InverseOperation(JOURNAL_BEFORE), JOURNAL_AFTER);
  EXPECT_EQ(InverseOperation(JOURNAL_AFTER), JOURNAL_BEFORE);
  EXPECT_TRUE(cKCXobject::isSignificantTransaction(KcxTypes::KCX_cEVENT));
  // A type that is not significant adds nothing to the undo depth when it opens a transaction.
  EXPECT_FALSE(cKCXobject::isSignificantTransaction(KcxTypes::KCX_cKCXtoggleView));
}

TEST(KcxWithoutJournal, NothingIsWrittenAndNavigationAnswersFalse) {
  // The journal is shared by all objects through static members, so one left open by another test
  // would invalidate every check below.
  ASSERT_FALSE(cKCXobject::isOpen());
  Probe probe(2, 1, 1);
  EXPECT_FALSE(probe.jwrite(JOURNAL_AFTER));
  // A refused jwrite must also leave the object outside the writing state.
  EXPECT_FALSE(probe.isInWrite());
  EXPECT_FALSE(probe.advance(nullptr, nullptr));
  EXPECT_FALSE(probe.rewind(nullptr, nullptr));
  EXPECT_FALSE(probe.advanceHead());
  EXPECT_FALSE(probe.backupOverHeader());
  EXPECT_EQ(probe.setCursor(), 0);
  EXPECT_FALSE(cKCXobject::canUndo());
  EXPECT_FALSE(cKCXobject::canRedo());
  // The refusal's reason reaches the caller.
  EXPECT_EQ(testing_support::ErrorOf([] { cKCXobject::jopen(L"/nonexistent-folder/undo.jnl"); }), ENOENT);
  EXPECT_FALSE(cKCXobject::isOpen());
}

using KcxRecords = JournalTest;

// The reading state, the id and the record length have to move together: endRead on the target
// compares the trailer with a length that the reader took from the head.
TEST_F(KcxRecords, TransferHandsOverARecordBeingRead) {
  Probe writer(2, 5, cKCXobject::jstartTransactionStatic());
  ASSERT_TRUE(writer.jwrite(JOURNAL_AFTER));
  cKCXobject reader, target(KcxTypes::KCX_cEVENT, false);
  // After the write the position is behind the record, so rewind has to step back to its start
  // before startRead can read the head.
  ASSERT_TRUE(reader.rewind(nullptr, nullptr));
  JOURNAL_OPERATIONS op;
  uint16_t type;
  // startRead gives the reader the id stored in the record, here the writer's 5, replacing the
  // 0xFFFFFFFF of a default object.
  ASSERT_TRUE(reader.startRead(op, type));
  EXPECT_EQ(reader.getId(), 5u);
  target.transfer(reader);
  EXPECT_FALSE(reader.isInRead());
  EXPECT_TRUE(target.isInRead());
  EXPECT_EQ(target.getId(), 5u);
  EXPECT_TRUE(target.endRead());  // the trailer matches the length that came with the record
  // endRead leaves the position behind the last record, so there is nothing ahead to redo.
  EXPECT_FALSE(cKCXobject::canRedo());
}

TEST_F(KcxRecords, JournalStringsRoundTripAsUtf8) {
  // The texts cover the empty string and UTF-8 sequences of two, three and four bytes; U+1F600 is
  // the four-byte one.
  const wchar_t* texts[] = {L"", L"caf\u00e9 \u20ac \u00fc", L"\u03a9 \U0001F600"};
  Probe probe(2, 1, cKCXobject::jstartTransactionStatic());
  probe.writeBody = [&] {
    for (const wchar_t* text : texts) ASSERT_TRUE(probe.writeString(text));
  };
  ASSERT_TRUE(probe.jwrite(JOURNAL_AFTER));
  std::vector<std::wstring> back;
  probe.readBody = [&] {
    for (size_t i = 0; i < 3; ++i) {
      // The old content makes the empty string a real test: a read that left the target alone
      // would return "stale".
      CString text(L"stale");
      ASSERT_TRUE(probe.readCString(text));
      back.push_back(text.str());
    }
  };
  JOURNAL_OPERATIONS op;
  uint16_t type;
  ASSERT_TRUE(probe.rewind(nullptr, nullptr));
  ASSERT_TRUE(probe.startRead(op, type));
  ASSERT_TRUE(probe.jread(op));
  EXPECT_EQ(back, (std::vector<std::wstring>{texts[0], texts[1], texts[2]}));

  // The stored form: u32 n with the zero counted, UTF-8 bytes, the zero.
  std::string stored = Closed();
  // The empty string is stored as length 1 and one zero byte. The explicit size 5 is needed
  // because a string built from the bare literal would end at the first zero.
  EXPECT_NE(stored.find(std::string("\x01\0\0\0\0", 5)), std::string::npos);
  // The length is 0x0d = 13: caf 3, e acute 2, space 1, euro sign 3, space 1, u umlaut 2 and the
  // zero 1.
  EXPECT_NE(stored.find("\x0d\0\0\0caf\xc3\xa9 \xe2\x82\xac \xc3\xbc\0"s), std::string::npos);
}

TEST_F(KcxRecords, ShortBufferGetsACutTextAndThePositionPassesTheWholeString) {
  Probe probe(2, 1, cKCXobject::jstartTransactionStatic());
  probe.writeBody = [&] {
    probe.writeString(L"abcdefgh");  // 9 bytes with the zero
    // The marker follows the string directly, so it reads back correctly only if readString
    // consumed all 4 + 9 bytes, including those that did not fit the buffer.
    uint32_t marker = 0xC0FFEE;
    cKCXobject::journal()->Write(&marker, 4, 1);
  };
  ASSERT_TRUE(probe.jwrite(JOURNAL_AFTER));
  // No element is zero beforehand, so the comparison with "abc" also shows that readString wrote
  // the terminator. The size 4 counts that terminator, which leaves room for three characters.
  wchar_t buffer[4] = {L'x', L'x', L'x', L'x'};
  uint32_t marker = 0;
  probe.readBody = [&] {
    ASSERT_TRUE(probe.readString(buffer, 4));
    cKCXobject::journal()->Read(&marker, 4, 1);
  };
  JOURNAL_OPERATIONS op;
  uint16_t type;
  ASSERT_TRUE(probe.rewind(nullptr, nullptr));
  ASSERT_TRUE(probe.startRead(op, type));
  ASSERT_TRUE(probe.jread(op));
  EXPECT_STREQ(buffer, L"abc");
  EXPECT_EQ(marker, 0xC0FFEEu);
}

// The fixture's journal is open here; what is absent is a record opened by this object, and both
// directions must refuse without one.
TEST_F(KcxRecords, StringsOutsideARecordFail) {
  cKCXobject object;
  CString text;
  EXPECT_FALSE(object.writeString(L"x"));
  EXPECT_FALSE(object.readCString(text));
}

}  // namespace
