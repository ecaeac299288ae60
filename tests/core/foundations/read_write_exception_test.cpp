// CReadWriteException: its message and its report.
#include "core/foundations/read_write_exception.h"

#include <cerrno>

#include <gtest/gtest.h>

#include "platform/ui/message_box.h"

namespace {

// Checks that an exception made from an errno value yields the runtime's text for it, both in a
// caller's buffer and in a message box.
TEST(ReadWriteException, MessageIsTheRuntimeTextCutToCapacity) {
  CReadWriteException e(ENOENT);
  EXPECT_EQ(e.GetError(), ENOENT);
  wchar_t full[128];
  ASSERT_TRUE(e.GetErrorMessage(full, 128));
  EXPECT_STREQ(full, L"No such file or directory");
  // Three characters hold "No" and the terminating zero.
  wchar_t cut[3];
  ASSERT_TRUE(e.GetErrorMessage(cut, 3));
  EXPECT_STREQ(cut, L"No");
}

TEST(ReadWriteException, ReportShowsAnErrorBox) {
  ui::ScriptedMessageBoxes boxes;
  // The answer is queued before the report, which then returns it.
  boxes.Answer(IDOK);
  CReadWriteException* e = new CReadWriteException(EACCES);
  EXPECT_EQ(e->ReportError(MB_OK), IDOK);
  e->Delete();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].caption, L"Error");
  EXPECT_EQ(boxes.Shown()[0].text, L"Permission denied");
}

}  // namespace
