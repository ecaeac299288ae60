// Rows of the event grid sized by hand: where the pointer finds a row border, the drag with its
// clamped live height, the stored height and its two undo records, and the return to automatic heights.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/foundations/journal_archive.h"
#include "platform/mfc/cursor.h"
#include "tests/app/grid/my_cug_fixture.h"
#include "tests/support/scratch_folder.h"

namespace grid_test {
namespace {

// Both the height a row gets when nothing is stored for it and the floor a drag is clamped to, so
// the tests compare automatic and dragged heights with this one number.
constexpr int kLeastRowHeight = 23;

// Every test gets its own journal in a scratch folder, three plain events and a grid over them.
// The tests send real mouse messages and then judge the result by the grid's heights, the
// document's stored heights and the bytes added to the journal.
class RowSizing : public EventGridTest {
 protected:
  void SetUp() override {
    EventGridTest::SetUp();
    // The journal is shared through static functions, so it is opened here and closed again in
    // TearDown.
    ASSERT_TRUE(cKCXobject::jopen(m_journalFolder.Wide("undo.jnl").c_str()));
    AddKinds({Kind::kPlain, Kind::kPlain, Kind::kPlain});
    MakeGrid(true);
    m_grid->RecomputeRowHeights();
    // Taken last, so that whatever the set-up itself wrote stays out of Records().
    m_start = cKCXobject::journal()->rawTell();
  }
  void TearDown() override {
    cKCXobject::jclose();
    EventGridTest::TearDown();
  }
  void Mouse(UINT message, int x, int y, WPARAM keys = 0) {
    m_grid->GetGridWnd()->SendMessage(message, keys, MAKELPARAM(x, y));
  }
  // The bottom border of the row, in the cell area.
  int Border(long row) {
    // Heights are summed from row 0, so the result is a window position only while the grid is
    // scrolled to the top. With rows of 23 pixels Border(0) is 23 and Border(1) is 46, which is
    // also the first pixel of the row below.
    int y = 0;
    for (long r = 0; r <= row; ++r) y += m_grid->GetRowHeight(r);
    return y;
  }
  // The (operation, type, transaction) of every record written since the set-up.
  std::vector<std::vector<uint32_t>> Records() {
    Journaling::Journal& journal = *cKCXobject::journal();
    const int64_t end = journal.rawTell();
    std::string bytes(static_cast<size_t>(end - m_start), '\0');
    journal.rawSeek(m_start, SEEK_SET);
    EXPECT_EQ(journal.rawRead(bytes.data(), 1, bytes.size()), bytes.size());
    // Reading moved the journal's position. It goes back to the end so that the next record is
    // appended there and the next rawTell gives the end again.
    journal.rawSeek(end, SEEK_SET);
    std::vector<std::vector<uint32_t>> records;
    // The loop stops when less than a whole record head is left, so the fixed-offset reads below
    // stay inside the buffer.
    for (size_t at = 0; at + kJournalHeadBytes <= bytes.size();) {
      uint32_t length = 0, number = 0, op = 0;
      uint16_t type = 0;
      // Copied out byte by byte because a record may begin at an offset that is not aligned for a
      // 32-bit read.
      std::memcpy(&length, &bytes[at], 4);
      std::memcpy(&number, &bytes[at + 4], 4);
      std::memcpy(&op, &bytes[at + 8], 4);
      std::memcpy(&type, &bytes[at + 12], 2);
      records.push_back({op, type, number});
      // The length leaves out the first two four-byte fields, the length itself and the number. A
      // record of length 20 therefore takes 28 bytes.
      at += 8 + length;
    }
    return records;
  }
  testing_support::ScratchFolder m_journalFolder;
  int64_t m_start = 0;
};

TEST_F(RowSizing, ABorderIsFoundWithinThreePixelsInTheFirstVisibleColumnWithTheButtonUp) {
  struct Case {
    const char* name;
    int x, dy;
    WPARAM keys;
    bool ready;
  };
  const int inFirst = m_grid->GetColWidth(0) / 2, inSecond = m_grid->GetColWidth(0) + 5;
  // The reach is less than three pixels: an offset of 2 on either side still counts, while 3 does
  // not. The last two cases stand exactly on the border and fail for the column and the held
  // button alone.
  for (const Case& c : {Case{"on the border", inFirst, 0, 0, true}, Case{"two above", inFirst, -2, 0, true},
                        Case{"two below", inFirst, 2, 0, true}, Case{"three away", inFirst, 3, 0, false},
                        Case{"second column", inSecond, 0, 0, false},
                        Case{"button held", inFirst, 0, MK_LBUTTON, false}}) {
    SCOPED_TRACE(c.name);
    // Each case first moves well inside row 1, 13 pixels short of its lower border, and puts the
    // arrow back. A sizing cursor left by the case before then cannot be taken for this one's.
    Mouse(WM_MOUSEMOVE, inFirst, Border(0) + 10);
    SetCursor(m_grid->GetArrowCursor());
    Mouse(WM_MOUSEMOVE, c.x, Border(1) + c.dy, c.keys);
    EXPECT_EQ(GetCursor() == m_grid->GetRowSizingCursor(), c.ready);
    // A press there starts a resize only on a border: its step's two records.
    const size_t written = Records().size();
    // Press and release are at the same point, so a resize that changes no height still writes its
    // records. Records() returns everything since the set-up, hence the difference of the two
    // counts.
    Mouse(WM_LBUTTONDOWN, c.x, Border(1) + c.dy, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, c.x, Border(1) + c.dy);
    EXPECT_EQ(Records().size() - written, c.ready ? 2u : 0u);
  }
}

TEST_F(RowSizing, ADragSetsTheHeightLiveNeverBelowTheDefaultAndTheReleaseStoresItAsOneStep) {
  // The border is read once, before the drag. It moves with the live height, but the pointer
  // positions below are all measured from where it stood at the press.
  const int x = m_grid->GetColWidth(0) / 2, border = Border(0);
  ASSERT_EQ(m_grid->GetRowHeight(0), kLeastRowHeight);
  Mouse(WM_MOUSEMOVE, x, border);
  Mouse(WM_LBUTTONDOWN, x, border, MK_LBUTTON);
  Mouse(WM_MOUSEMOVE, x, border + 40, MK_LBUTTON);
  EXPECT_EQ(m_grid->GetRowHeight(0), kLeastRowHeight + 40);
  EXPECT_EQ(m_grid->GetManualRowHeight(0), -1) << "stored only on release";
  // Fifteen pixels above the old border would make the row 23 - 15 = 8 high. The live height stops
  // at 23 instead.
  Mouse(WM_MOUSEMOVE, x, border - 15, MK_LBUTTON);
  EXPECT_EQ(m_grid->GetRowHeight(0), kLeastRowHeight);
  Mouse(WM_LBUTTONUP, x, border - 15);
  // What is stored is the clamped height and not the pointer's 8. It counts as set by hand
  // although it equals the default, so the result is 23 and no longer -1.
  EXPECT_EQ(m_grid->GetManualRowHeight(0), kLeastRowHeight);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);

  const auto records = Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0][0], static_cast<uint32_t>(JOURNAL_BEFORE));
  EXPECT_EQ(records[1][0], static_cast<uint32_t>(JOURNAL_AFTER));
  for (const auto& record : records) EXPECT_EQ(record[1], 19u);
  EXPECT_EQ(records[0][2], records[1][2]) << "one transaction";
}

TEST_F(RowSizing, AutoAdjustingDropsOneStoredHeightOrAllOfThemAsOneStepEach) {
  // Written straight into the document, past the grid, so no journal record arises and the four
  // counted below come from the two adjustments alone. The grid shows these heights only after
  // recomputing.
  m_doc->m_rowHeights = {{0, 70}, {2, 90}};
  m_grid->RecomputeRowHeights();
  ASSERT_EQ(m_grid->GetRowHeight(0), 70);
  m_grid->AutoAdjustRowHeight(0);
  EXPECT_EQ(m_doc->m_rowHeights, (std::map<int32_t, int32_t>{{2, 90}}));
  EXPECT_EQ(m_grid->GetRowHeight(0), kLeastRowHeight);
  EXPECT_EQ(m_grid->GetRowHeight(2), 90);
  // Row -1 stands for all rows.
  m_grid->AutoAdjustRowHeight(-1);
  EXPECT_TRUE(m_doc->m_rowHeights.empty());
  EXPECT_EQ(m_grid->GetRowHeight(2), kLeastRowHeight);

  const auto records = Records();
  ASSERT_EQ(records.size(), 4u);
  // Records 0 and 1 belong to the first adjustment, 2 and 3 to the second. Equal numbers within a
  // pair and different ones between them make each adjustment its own undo step.
  EXPECT_EQ(records[0][2], records[1][2]);
  EXPECT_EQ(records[2][2], records[3][2]);
  EXPECT_NE(records[1][2], records[2][2]);
}

}  // namespace
}  // namespace grid_test
