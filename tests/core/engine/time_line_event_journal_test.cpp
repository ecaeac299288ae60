// The time-line event's undo record: read back it restores the event, and written again it gives the
// same bytes.
#include <gtest/gtest.h>

#include <string>

#include "core/engine/time_line_event.h"
#include "core/events/event.h"
#include "tests/support/started_journal.h"
#include "tests/support/started_library.h"

namespace {

class TimeLineEventJournal : public testing_support::StartedJournalTest {};

TEST_F(TimeLineEventJournal, ARecordReadBackRestoresTheEventAndGivesTheSameBytes) {
  cEVENT record;
  record.Set(KcxTypes::EP_START_DATE, L"3/7/2001");
  record.Set(KcxTypes::EP_END_DATE, L"3/25/2001");
  CGEVENT event(&record);
  event.SetOverhead(CFuzzyDateTime(BIGDATE(2001, 3, 10), BIGTIME(), BIGDATE(), BIGTIME()),
                    CFuzzyDateTime(BIGDATE(2001, 3, 20), BIGTIME(), BIGDATE(), BIGTIME()));
  event.SetTextPos(ETP_RIGHT);
  event.SetCaptionOptions(KcxTypes::CP_NAME | KcxTypes::CP_NOTES);
  event.GetText().SetText(L"Hearing");
  event.GetText() = CTRect<double>(1, 1, 2, 1.25);
  event.GetNode() = CTRect<double>(0.5, 1, 3, 1.5);
  event.GetNode().SetNodeType(NODE_ARROW);
  const CFillStyle fill = testing_support::Fill(CFillStyle::FILL_SOLID, RGB(0, 90, 200));
  event.SetHeadFill(&fill);
  event.GetIcon().SetRect(0.25, 1, 0.5, 1.25);
  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
  event.SetShadow(&shadow);
  event.GetDocList().SetVisible(CGDocList::MAIL, true);
  const std::string bytes = Written(event);

  CGEVENT restored;
  ASSERT_TRUE(ReadLast(restored));
  int64_t days = 0, time = 0;
  EXPECT_TRUE(restored.GetOverLeft(&days, &time));
  EXPECT_EQ(days, 3);
  EXPECT_TRUE(restored.GetOverRight(&days, &time));
  EXPECT_EQ(days, 5);
  EXPECT_EQ(restored.GetTextPos(), ETP_RIGHT);
  EXPECT_EQ(restored.GetCaption(), KcxTypes::CP_NAME | KcxTypes::CP_NOTES);
  EXPECT_EQ(CTRect<double>(restored.GetNode()), CTRect<double>(0.5, 1, 3, 1.5));
  EXPECT_EQ(CTRect<double>(restored.GetText()), CTRect<double>(1, 1, 2, 1.25));
  EXPECT_EQ(CTRect<double>(restored.GetIcon()), CTRect<double>(0.25, 1, 0.5, 1.25));
  ASSERT_NE(restored.GetHeadFill(), nullptr);
  EXPECT_EQ(*restored.GetHeadFill(), fill);
  ASSERT_NE(restored.GetShadow(), nullptr);
  EXPECT_EQ(*restored.GetShadow(), shadow);
  EXPECT_EQ(Written(restored), bytes);

  // A hidden event's caption comes back hidden, a shown one's shown.
  for (const bool shown : {false, true}) {
    event.Show(shown);
    Written(event);
    restored.Show(!shown);
    ASSERT_TRUE(ReadLast(restored));
    EXPECT_EQ(restored.GetText().GetIsVisible(), shown);
    EXPECT_EQ(restored.IsVisible(), shown);
  }

  // No caption options are written as -1 and read back as none.
  restored.Clear();
  const std::string cleared = Written(restored);
  event.SetCaptionOptions(7);
  ASSERT_TRUE(ReadLast(event));
  EXPECT_EQ(event.GetCaptionOptions(), nullptr);
  EXPECT_EQ(Written(event), cleared);
}

TEST_F(TimeLineEventJournal, AFailingNodeRecordFailsTheWholeRead) {
  CGEVENT event;
  tagImagePath foreground;
  foreground.m_Path = L"marker.png";
  event.GetNode().SetForegroundImageFileName(foreground);
  Written(event);
  DamageFirstString("marker.png");
  CGEVENT restored;
  EXPECT_FALSE(ReadLast(restored));
}

TEST_F(TimeLineEventJournal, TheFixedPartLeadsTheBody) {
  CGEVENT event;
  event.SetTextPos(ETP_INSIDE);
  const std::string bytes = Written(event);
  // After the 18-byte head, the first chunk (u64 length 41): four zero overhangs, the position 16, the
  // missing options -1 and the caption shown; the caption's record follows.
  const std::string chunk = bytes.substr(kJournalHeadBytes, 49);
  EXPECT_EQ(chunk, std::string("\x29", 1) + std::string(7 + 32, '\0') + std::string("\x10\0\0\0\xff\xff\xff\xff\x01", 9));
}

}  // namespace
