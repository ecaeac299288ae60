// An import into the program's window: one Undo takes every imported event out again and Redo brings
// them back, the import log is offered after each import, and a second import of the file adds no copies.
#include <string>

#include <gtest/gtest.h>

#include "app/resources/resource_ids.h"
#include "platform/text/encoding.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace frametest {
namespace {

const std::wstring kImportedEvents = text::FromUtf8(VZ_SAMPLES_DIR "/events.csv");

int CountShown(const ui::ScriptedMessageBoxes& boxes, const std::wstring& text) {
  int count = 0;
  for (const auto& box : boxes.Shown()) count += box.text == text;
  return count;
}

TEST_F(MainFrameTest, OneUndoTakesAnImportOutAndAnImportAgainAddsNoCopies) {
  const std::wstring question = L"Would you like to view import results?";
  Start();
  m_boxes.Answer(IDNO);
  ASSERT_NE(Doc()->ImportFile(kImportedEvents.c_str(), nullptr), 0);
  mfctest::Pump(20);
  ASSERT_EQ(Doc()->m_events.Length(), 20);
  EXPECT_EQ(CountShown(m_boxes, question), 1);

  Frame().SendMessage(WM_COMMAND, ID_UNDO);
  EXPECT_EQ(Doc()->m_events.Length(), 0);
  Frame().SendMessage(WM_COMMAND, ID_REDO);
  EXPECT_EQ(Doc()->m_events.Length(), 20);

  m_boxes.Answer(IDNO);
  EXPECT_NE(Doc()->ImportFile(kImportedEvents.c_str(), nullptr), 0);
  mfctest::Pump(20);
  EXPECT_EQ(Doc()->m_events.Length(), 20);
  EXPECT_EQ(CountShown(m_boxes, question), 2);
}

}  // namespace
}  // namespace frametest
