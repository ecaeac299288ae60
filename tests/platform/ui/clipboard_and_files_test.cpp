// The clipboard and file-open services: what happens without a user, and the scripted forms' rules.
#include <gtest/gtest.h>

#include "platform/ui/clipboard.h"
#include "platform/ui/file_dialog.h"

namespace {

// Checks the clipboard and the open-file dialog, first with nobody there and then with scripted
// services. A ClipboardSession opens whatever clipboard ui::Clipboard() gives and closes it when
// the session ends; the scripted one takes and gives data only while open. The file dialog uses up
// queued answers in order and writes the filter it was left on back into the caller's request.
TEST(Clipboard, WithoutAUserThereIsNoneToOpen) {
  ui::ClipboardSession session;
  EXPECT_FALSE(session.open());
  EXPECT_FALSE(ui::Clipboard().SetData(ui::kClipboardDib, {1}));
  EXPECT_FALSE(ui::Clipboard().IsFormatAvailable(ui::kClipboardDib));
  EXPECT_FALSE(ui::Clipboard().GetData(ui::kClipboardDib));
}

TEST(Clipboard, TheScriptedOneNeedsOpeningAndClosesWithTheSession) {
  ui::ScriptedClipboard clipboard;
  EXPECT_FALSE(clipboard.SetData(L"A", {1}));  // not open
  {
    // The session lives in an inner scope, so its end closes the clipboard before the checks that
    // follow.
    ui::ClipboardSession session;
    ASSERT_TRUE(session.open());
    ui::ClipboardSession second;
    EXPECT_FALSE(second.open());  // held by the first
    EXPECT_TRUE(ui::Clipboard().Empty());
    EXPECT_TRUE(ui::Clipboard().SetData(L"A", {1, 2}));
    EXPECT_TRUE(ui::Clipboard().SetData(L"B", {3}));
    EXPECT_EQ(ui::Clipboard().GetData(L"A"), (std::vector<uint8_t>{1, 2}));
    EXPECT_FALSE(ui::Clipboard().GetData(L"C"));
  }
  EXPECT_FALSE(clipboard.IsOpen());
  // Asking for a format works on a closed clipboard, and the data outlives the session that put it
  // there.
  EXPECT_TRUE(clipboard.IsFormatAvailable(L"B"));
  EXPECT_FALSE(clipboard.GetData(L"A"));  // reading needs it open too
  clipboard.RefuseOpening(true);
  EXPECT_FALSE(ui::ClipboardSession().open());
}

TEST(FileDialogs, ChooseNothingWithoutAUserAndAnswerScriptsInTurn) {
  ui::OpenFileRequest request;
  request.title = L"Open";
  EXPECT_FALSE(ui::GetOpenFileName(request));
  ui::ScriptedFileDialog dialog;
  dialog.Choose(L"/a/b.png");
  EXPECT_EQ(ui::GetOpenFileName(request), L"/a/b.png");
  EXPECT_FALSE(ui::GetOpenFileName(request));  // the script ran out: Cancel
  ASSERT_EQ(dialog.Requests().size(), 2u);
  EXPECT_EQ(dialog.Requests()[1].title, L"Open");
}

TEST(FileDialogs, TheRequestAnswersTheFilterTheUserLeftTheDialogOn) {
  ui::ScriptedFileDialog dialog;
  ui::OpenFileRequest request;
  // Names and patterns alternate, giving three filters. The first two share a pattern, so the path
  // alone could not tell which of them was in use.
  request.filter = L"Text|*.txt|Own|*.txt|All|*.*";
  dialog.Choose(L"/a/b.txt");
  ASSERT_TRUE(ui::GetOpenFileName(request));
  EXPECT_EQ(request.chosenFilter, 0);
  // Filters are counted from zero by pairs, so 1 is "Own".
  dialog.LeaveOnFilter(1);
  dialog.Choose(L"/a/b.txt");
  ASSERT_TRUE(ui::GetOpenFileName(request));
  EXPECT_EQ(request.chosenFilter, 1);
}

}  // namespace
