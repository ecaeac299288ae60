// The flag event's undo record: read back it restores the flag, written again it gives the same bytes,
// unset captions travel as -1, and a damaged part fails the whole read.
#include <gtest/gtest.h>

#include <string>

#include "core/engine/graphic_event_flag.h"
#include "tests/core/devices/connector_samples.h"
#include "tests/support/started_journal.h"
#include "tests/support/started_library.h"

namespace {

// Sends flags through the undo journal and compares what comes back. Written stores a flag and
// returns the bytes of its record, and ReadLast fills another flag from the record written last,
// so each test writes first and reads afterwards. The tests read into a separate flag, so that
// nothing left in the written one can hide a lost value.
class FlagEventJournal : public testing_support::StartedJournalTest {};

// Values and bytes are both compared. Equal bytes alone would not show a value that is never
// written, and the getters alone do not reach everything in the record.
TEST_F(FlagEventJournal, ARecordReadBackRestoresTheFlagAndGivesTheSameBytes) {
  CGFlagEvent flag;
  const CFlagEventShape shape(FLAG_SHAPE_TAB_FIT);
  flag.SetShape(&shape);
  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
  flag.SetShadow(&shadow);
  const auto head = KcxTypes::CP_NAME, body = static_cast<KcxTypes::CAPTION_PARTS>(KcxTypes::CP_NOTES);
  flag.SetHeadCaption(&head);
  flag.SetBodyCaption(&body);
  flag.Head().m_Node = CTRect<double>(1, 1, 3, 1.5);
  flag.Head().m_Text.SetText(L"Hearing");
  flag.Head().m_Text = CTRect<double>(1.1, 1.1, 2.9, 1.4);
  flag.Body().m_Node = CTRect<double>(1, 1.5, 3, 3);
  const CFillStyle fill = testing_support::Fill(CFillStyle::FILL_SOLID, RGB(0, 90, 200));
  flag.SetHeadFill(&fill);
  connector_samples::Dress(flag.GetConnector());
  flag.GetConnector().SetAbove(true);
  // This form of Build gets its points directly, without axis or flag, so the side is set by hand
  // first. The line starts at (2, 2.25), the middle of the body box, and the tips lie at y 5,
  // below the flag.
  flag.GetConnector().Build({2, 2.25}, {1, 5}, {4, 5}, 0, 10, 0.5, true);
  flag.GetDocList().SetVisible(CGDocList::MAIL, true);
  const std::string bytes = Written(flag);

  CGFlagEvent restored;
  ASSERT_TRUE(ReadLast(restored));
  ASSERT_NE(restored.GetShape(), nullptr);
  EXPECT_EQ(*restored.GetShape(), shape);
  ASSERT_NE(restored.GetShadow(), nullptr);
  EXPECT_EQ(*restored.GetShadow(), shadow);
  ASSERT_NE(restored.GetHeadCaption(), nullptr);
  EXPECT_EQ(*restored.GetHeadCaption(), KcxTypes::CP_NAME);
  // The joined caption also proves the body's caption, which is not read on its own here.
  EXPECT_EQ(restored.GetCaption(), KcxTypes::CP_NAME | KcxTypes::CP_NOTES);
  EXPECT_EQ(CTRect<double>(restored.Head().m_Node), CTRect<double>(1, 1, 3, 1.5));
  EXPECT_EQ(CTRect<double>(restored.Body().m_Node), CTRect<double>(1, 1.5, 3, 3));
  EXPECT_EQ(CTRect<double>(restored.Head().m_Text), CTRect<double>(1.1, 1.1, 2.9, 1.4));
  ASSERT_NE(restored.GetHeadFill(), nullptr);
  EXPECT_EQ(*restored.GetHeadFill(), fill);
  EXPECT_EQ(restored.GetConnector().GetSegments().Length(), flag.GetConnector().GetSegments().Length());
  EXPECT_EQ(restored.GetConnector().AsRect(), flag.GetConnector().AsRect());
  EXPECT_EQ(Written(restored), bytes);
}

TEST_F(FlagEventJournal, UnsetCaptionsAreWrittenAsMinusOneAndReadBackUnset) {
  CGFlagEvent plain;
  const std::string bytes = Written(plain);
  CGFlagEvent flag;
  const auto parts = KcxTypes::CP_NAME;
  // The flag read into starts with both captions set, so finding them null afterwards shows that
  // reading clears them and does not merely leave them alone.
  flag.SetHeadCaption(&parts);
  flag.SetBodyCaption(&parts);
  ASSERT_TRUE(ReadLast(flag));
  EXPECT_EQ(flag.GetHeadCaption(), nullptr);
  EXPECT_EQ(flag.GetBodyCaption(), nullptr);
  EXPECT_EQ(Written(flag), bytes);
  // A 32-bit -1 is four bytes of FF, so eight in a row are the head's and the body's caption
  // written one after the other.
  const std::string minusOnes("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8);
  EXPECT_NE(bytes.find(minusOnes), std::string::npos);
}

TEST_F(FlagEventJournal, AFailingCellRecordFailsTheWholeRead) {
  CGFlagEvent flag;
  tagImagePath foreground;
  foreground.m_Path = L"marker.png";
  flag.Body().m_Node.SetForegroundImageFileName(foreground);
  Written(flag);
  // The image's file name serves as the mark by which the body's part is found in the record. The
  // damage has to be done between writing and reading.
  DamageFirstString("marker.png");
  CGFlagEvent restored;
  EXPECT_FALSE(ReadLast(restored));
}

}  // namespace
