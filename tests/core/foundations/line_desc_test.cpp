// CLineDesc: copies and its undo record.
#include "core/foundations/line_desc.h"

#include <vector>

#include <gtest/gtest.h>

#include "journal_test_objects.h"

namespace {

using TEXTOUT::CLineDesc;

// The values agree with each other: entries 4 to 7 make four widths, and 9 + 4 + 9 + 9 gives the
// total of 31. Changing one of them means changing the others.
CLineDesc Sample() {
  CLineDesc line;
  line.m_nResolution = 96;
  line.m_nWidth = 31;
  line.m_nHeight = 18;
  line.m_nFirst = 4;
  line.m_nLast = 7;
  line.m_Widths = {9, 4, 9, 9};
  return line;
}

// Ids are left out on purpose, since a copy has the same layout under a different id.
void ExpectSameLayout(const CLineDesc& a, const CLineDesc& b) {
  EXPECT_EQ(a.m_nResolution, b.m_nResolution);
  EXPECT_EQ(a.m_nWidth, b.m_nWidth);
  EXPECT_EQ(a.m_nHeight, b.m_nHeight);
  EXPECT_EQ(a.m_nFirst, b.m_nFirst);
  EXPECT_EQ(a.m_nLast, b.m_nLast);
  EXPECT_EQ(a.m_Widths, b.m_Widths);
}

TEST(LineDescription, CopiesTheLayoutAndKeepsItsOwnIdentity) {
  const CLineDesc fresh;
  EXPECT_EQ(fresh.getType(), KcxTypes::KCX_CLineDesc);
  EXPECT_EQ(fresh.whoAmI(), L"CLineDesc");
  EXPECT_EQ(fresh.m_nLast, 0);
  EXPECT_TRUE(fresh.m_Widths.empty());
  EXPECT_EQ(fresh.GetWidth(), 0);

  const CLineDesc source = Sample();
  CLineDesc assigned;
  // The id is noted before the assignment, which must replace the layout and leave the identity
  // alone.
  const uint32_t id = assigned.getId();
  assigned = source;
  ExpectSameLayout(assigned, source);
  EXPECT_EQ(assigned.getId(), id);
  EXPECT_EQ(assigned.GetWidth(), 31);
  const CLineDesc copied(source);
  ExpectSameLayout(copied, source);
  EXPECT_NE(copied.getId(), source.getId());
  // Assigning an empty description must drop the four widths already held, not merely copy zero
  // entries over them.
  assigned = fresh;
  EXPECT_TRUE(assigned.m_Widths.empty());
}

class LineJournal : public journal_test::JournalTest {
 protected:
  // Reads the last record written into line.
  bool ReadBack(CLineDesc& line, JOURNAL_OPERATIONS& op) {
    // The position belongs to the shared journal, so a separate object can step back over the
    // record and line then reads from there.
    cKCXobject reader;
    if (!reader.rewind(nullptr, nullptr)) return false;
    return line.jread(op);
  }
};

TEST_F(LineJournal, ARecordReadsBackTheWholeLayout) {
  CLineDesc line = Sample();
  ASSERT_TRUE(line.jwrite(JOURNAL_BEFORE));
  CLineDesc restored;
  // Seven widths are more than the four recorded, so a read that overwrote the leading entries
  // without shrinking the list would fail the comparison.
  restored.m_Widths = {1, 2, 3, 4, 5, 6, 7};
  // The starting value differs from the recorded operation, which shows that jread sets it.
  JOURNAL_OPERATIONS op = JOURNAL_INSERT;
  ASSERT_TRUE(ReadBack(restored, op));
  EXPECT_EQ(op, JOURNAL_BEFORE);
  ExpectSameLayout(restored, line);
}

TEST_F(LineJournal, WithoutAJournalNothingIsWritten) {
  cKCXobject::jclose();
  CLineDesc line = Sample();
  EXPECT_FALSE(line.jwrite(JOURNAL_BEFORE));
}

// The range first to last implies last - first + 1 widths, while widthsWritten says how many
// really follow in the record.
struct DamagedCase {
  const char* name;
  int32_t first, last;
  int widthsWritten;
};

TEST_F(LineJournal, ARecordWhoseWidthCountDoesNotMatchIsRefusedAndChangesNothing) {
  // The implied counts are 0x40000000, 0xFFFFFFFF, -2 and 10. The second does not fit a signed
  // 32-bit integer, so the count has to be computed in a wider type before it is compared with
  // what the record holds.
  const std::vector<DamagedCase> cases = {
      {"a count far beyond the record", 0, 0x3FFFFFFF, 2},
      {"a count beyond the 32-bit range", -0x7FFFFFFF, 0x7FFFFFFF, 2},
      {"last before first", 5, 2, 0},
      {"fewer widths than the count", 0, 9, 3},
  };
  for (const auto& c : cases) {
    // The probe carries the type code of a line description, so the mismatch lies in the body and
    // not in the head.
    journal_test::Probe probe(KcxTypes::KCX_CLineDesc, 77, 1);
    probe.writeBody = [&c] {
      auto& archive = cKCXobject::journal()->getOutputArchive();
      archive(int32_t{96}, int32_t{40}, c.first, c.last);
      for (int i = 0; i < c.widthsWritten; ++i) archive(int32_t{8});
    };
    ASSERT_TRUE(probe.jwrite(JOURNAL_AFTER)) << c.name;
    // The target starts with a full layout, so a read that stored some fields before refusing
    // would be noticed.
    CLineDesc line = Sample();
    JOURNAL_OPERATIONS op = JOURNAL_INSERT;
    EXPECT_FALSE(ReadBack(line, op)) << c.name;
    ExpectSameLayout(line, Sample());
    // The journal stays usable: the next record reads back.
    CLineDesc good = Sample();
    ASSERT_TRUE(good.jwrite(JOURNAL_BEFORE)) << c.name;
    CLineDesc restored;
    EXPECT_TRUE(ReadBack(restored, op)) << c.name;
    ExpectSameLayout(restored, good);
  }
}

}  // namespace
