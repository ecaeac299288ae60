// The main window's own commands and keys: each accelerator sends its command, none while a
// presentation runs, Ctrl+Tab stays with a grid that edits a cell; Close and Close All with one
// instance; the toolbar switches as undoable steps; the style editor's captions.
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "app/grid/yarnlog_view.h"
#include "app/mainwnd/presentation_frm.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/message_map.h"
#include "platform/proc/instance_bus.h"
#include "platform/proc/process_wait.h"
#include "platform/proc/start_program.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace frametest {
namespace {

// An event entry view that takes the commands of the accelerator table first and records them, and
// plays a grid whose cell editor (itself) is open while asked to.
class KeyedEntryView : public CYarnlogView {
  VZ_DECLARE_DYNCREATE(KeyedEntryView)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  BOOL OnCmdMsg(UINT id, int code, void* extra, bool probe) override {
    // Help contents is enabled only with a help file beside the program; here it stays enabled, so its
    // key can be seen.
    // Delete Event is enabled only while the grid's cells have the focus; this view stands in for them.
    if (code == CN_UPDATE_COMMAND_UI && (id == ID_HELP_CONTENTS || id == ID_DELETE_EVENT)) {
      static_cast<CCmdUI*>(extra)->Enable(TRUE);
      return TRUE;
    }
    if (code == CN_COMMAND && s_recorded.count(id)) {
      if (!probe) m_commands.push_back(id);
      return TRUE;
    }
    return CYarnlogView::OnCmdMsg(id, code, extra, probe);
  }
  bool IsEditingCell() const override { return m_bEditing; }
  CWnd* GetCellEditor() const override { return const_cast<KeyedEntryView*>(this); }

  static std::set<UINT> s_recorded;
  std::vector<UINT> m_commands;
  std::vector<UINT> m_keys;
  bool m_bEditing = false;

 private:
  LRESULT OnKeyDown(WPARAM key, LPARAM) {
    m_keys.push_back(static_cast<UINT>(key));
    return 0;
  }
};
std::set<UINT> KeyedEntryView::s_recorded;
VZ_IMPLEMENT_DYNCREATE(KeyedEntryView, CYarnlogView)

const CMessageMap* KeyedEntryView::GetThisMessageMap() {
  static const CMessageMap map{CYarnlogView::GetThisMessageMap(),
                               {msgmap::Message(WM_KEYDOWN, &KeyedEntryView::OnKeyDown),
                                // It keeps the focus that the entry view hands its grid: it plays the editor.
                                msgmap::Decoded<KeyedEntryView>(WM_SETFOCUS, [](KeyedEntryView&, MessageCall&) {})}};
  return &map;
}

struct Accelerator {
  int key;
  int modifiers;
  UINT command;
};

const std::vector<Accelerator>& Accelerators() {
  static const std::vector<Accelerator> table{
      {'A', wxMOD_CONTROL, ID_SELECT_ALL},
      {'D', wxMOD_CONTROL, ID_DELETE_EVENT},
      {'F', wxMOD_CONTROL, ID_SEARCH_EVENTS},
      {'N', wxMOD_CONTROL, ID_FILE_NEW},
      {'N', wxMOD_CONTROL | wxMOD_SHIFT, ID_ADD_EVENT},
      {'O', wxMOD_CONTROL, ID_FILE_OPEN},
      {'P', wxMOD_CONTROL, ID_FILE_PRINT},
      {'S', wxMOD_CONTROL, ID_FILE_SAVE},
      {'V', wxMOD_CONTROL, ID_EDIT_PASTE},
      {'Z', wxMOD_CONTROL, ID_UNDO},
      {WXK_BACK, wxMOD_ALT, ID_UNDO},
      {'Y', wxMOD_CONTROL, ID_REDO},
      {WXK_F1, wxMOD_NONE, ID_HELP_CONTENTS},
      {WXK_F4, wxMOD_CONTROL, ID_CLOSE_FILE},
      {WXK_F4, wxMOD_ALT, ID_APP_EXIT},
      {WXK_F5, wxMOD_NONE, ID_PRESENTATION},
      {WXK_F5, wxMOD_SHIFT, ID_PRESENTATION},
      {WXK_TAB, wxMOD_CONTROL, ID_NEXT_INSTANCE},
      {WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT, ID_PREVIOUS_INSTANCE},
  };
  return table;
}

class MainFrameCommands : public MainFrameTest {
 protected:
  void StartKeyed() {
    KeyedEntryView::s_recorded.clear();
    for (const Accelerator& a : Accelerators()) KeyedEntryView::s_recorded.insert(a.command);
    CMainFrame::SetEntryViewClass(RUNTIME_CLASS(KeyedEntryView));
    Start({SampleCopy()});
    CMainFrame::SetEntryViewClass(nullptr);
    m_view = dynamic_cast<KeyedEntryView*>(Frame().GetEntryView());
    ASSERT_NE(m_view, nullptr);
    Frame().SetFocus();
    m_view->SetFocus();
    mfctest::Pump(50);
  }
  void Press(int key, int modifiers) {
    m_input.Char(key, modifiers);
    mfctest::Pump(30);
  }
  int CheckState(UINT id) {
    struct Checked : CCmdUI {
      void SetCheck(int check) override { m_nCheck = check; }
      int m_nCheck = -1;
    } checked;
    checked.m_nID = id;
    checked.DoUpdate(&Frame(), TRUE);
    return checked.m_nCheck;
  }

  KeyedEntryView* m_view = nullptr;
  wxUIActionSimulator m_input;
};

TEST_F(MainFrameCommands, EachAcceleratorSendsItsCommandAndNoneDuringAPresentation) {
  StartKeyed();
  // A disabled command's key sends nothing: leave something to undo and something to redo.
  for (int32_t from : {1, 2}) {
    Doc()->m_events.jstartTransaction();
    Doc()->ReplaceEvent(0, Doc()->m_events[from], true);
  }
  Frame().OnEditUndo();
  std::vector<UINT> expected;
  for (const Accelerator& a : Accelerators()) {
    Press(a.key, a.modifiers);
    expected.push_back(a.command);
  }
  EXPECT_EQ(m_view->m_commands, expected);

  ASSERT_NE(Frame().GetPresentationFrm(), nullptr);
  Frame().GetPresentationFrm()->ShowPresentation(nullptr);
  m_view->m_commands.clear();
  for (const Accelerator& a : Accelerators()) Press(a.key, a.modifiers);
  Frame().GetPresentationFrm()->HidePresentation();
  EXPECT_TRUE(m_view->m_commands.empty());
}

TEST_F(MainFrameCommands, CtrlTabWhileACellIsEditedReachesTheEntryViewAndUndoOnlyCancelsTheEdit) {
  StartKeyed();
  m_view->m_bEditing = true;
  Press(WXK_TAB, wxMOD_CONTROL);
  EXPECT_TRUE(m_view->m_commands.empty());
  EXPECT_EQ(m_view->m_keys, std::vector<UINT>{VK_TAB});

  // Undo cancels the edit with Escape and replays nothing.
  m_view->m_keys.clear();
  Doc()->m_events.jstartTransaction();
  Doc()->ReplaceEvent(0, Doc()->m_events[1], true);
  const int64_t position = cKCXobject::journal()->rawTell();
  Frame().OnEditUndo();
  EXPECT_EQ(m_view->m_keys, std::vector<UINT>{VK_ESCAPE});
  EXPECT_EQ(cKCXobject::journal()->rawTell(), position);
  EXPECT_FALSE(Frame().IsReplaying());
  EXPECT_FALSE(Frame().m_bNoPageJournal);
}

// Alone, Close keeps the window with an empty untitled document, unless the save question is
// cancelled; Close All does the same.
TEST_F(MainFrameCommands, CloseAndCloseAllWithOneInstanceKeepTheWindowWithAnEmptyDocument) {
  Start({SampleCopy()});
  for (UINT command : {ID_CLOSE_FILE, ID_CLOSE_ALL_FILES}) {
    SCOPED_TRACE(command);
    if (Doc()->m_events.Length() == 0) ASSERT_TRUE(Doc()->OnOpenDocument(SampleCopy().c_str()));
    const int32_t events = Doc()->m_events.Length();
    ASSERT_GT(events, 0);
    Doc()->SetModifiedFlag(TRUE);
    m_boxes.Answer(IDCANCEL);
    Frame().SendMessage(WM_COMMAND, command);
    EXPECT_EQ(Doc()->m_events.Length(), events) << "Cancel keeps the document";
    m_boxes.Answer(IDNO);
    Frame().SendMessage(WM_COMMAND, command);
    EXPECT_EQ(Doc()->m_events.Length(), 0);
    EXPECT_TRUE(Doc()->m_bUntitled);
    EXPECT_EQ(m_app->m_pMainWnd, &Frame()) << "the same window";
    EXPECT_TRUE(Frame().IsWindowVisible());
  }
}

TEST_F(MainFrameCommands, AToolbarSwitchIsOneUndoStepAndTheCheckMarksFollowTheBars) {
  Start({SampleCopy()});
  struct Case {
    UINT command;
    CControlBar* bar;
    const char* picture;
  };
  for (const Case& c : {Case{ID_VIEW_STATUS_BAR, &Frame().GetStatusToolbar(), "main_frame_status_toolbar"},
                        Case{ID_VIEW_TOOLBAR, &Frame().GetStdToolBar(), "main_frame_standard_toolbar"}}) {
    SCOPED_TRACE(c.command);
    ASSERT_TRUE(c.bar->IsWindowVisible());
    EXPECT_EQ(CheckState(c.command), 1);
    Frame().SendMessage(WM_COMMAND, c.command);
    mfctest::Pump(50);
    EXPECT_FALSE(c.bar->IsWindowVisible());
    EXPECT_EQ(CheckState(c.command), 0);
    mfctest::Screenshot(std::string(c.picture) + "_hidden.png");
    Frame().SendMessage(WM_COMMAND, ID_UNDO);
    mfctest::Pump(50);
    EXPECT_TRUE(c.bar->IsWindowVisible());
    EXPECT_EQ(CheckState(c.command), 1);
    mfctest::Screenshot(std::string(c.picture) + "_undone.png");
    Frame().SendMessage(WM_COMMAND, ID_REDO);
    EXPECT_FALSE(c.bar->IsWindowVisible());
    Frame().SendMessage(WM_COMMAND, ID_UNDO);
    EXPECT_TRUE(c.bar->IsWindowVisible());
  }
}

// The program started a second time beside the test's instance, in the same home; its process, 0 when
// it did not come up on the instance bus within a minute.
pid_t StartSecondInstance(testing_support::UserFolders& home) {
  home.Environment().Set("ASAN_OPTIONS", "detect_odr_violation=0:detect_leaks=0");
  if (proc::StartProgram({VZ_PROGRAM_DIR "/Vuruzudo", "/NOSPLASH"}) != 0) return 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (std::chrono::steady_clock::now() < deadline) {
    for (const proc::BusWindow& window : proc::EnumerateBusWindows()) {
      if (window.peer != proc::OwnBusPeer()) return window.peer.pid;
    }
    mfctest::Pump(200);
  }
  return 0;
}

void WaitForEnd(pid_t pid) {
  for (int i = 0; i < 300 && proc::ProcessRuns(pid); ++i) mfctest::Pump(100);
}

// With a second instance running, Close ends this instance and leaves the other; Exit closes the other
// first, then this one.
TEST_F(MainFrameCommands, WithTwoInstancesCloseEndsThisOneAndExitClosesTheOtherFirst) {
  for (UINT command : {ID_CLOSE_FILE, ID_APP_EXIT}) {
    SCOPED_TRACE(command);
    Start({SampleCopy()});
    const pid_t other = StartSecondInstance(m_home);
    ASSERT_NE(other, 0);
    EXPECT_EQ(m_app->CountRunningInstances(), 2);
    Frame().SendMessage(WM_COMMAND, command);
    // Exit's wait ends once the other's window is gone; its process may still be finishing its exit.
    if (command == ID_APP_EXIT) WaitForEnd(other);
    EXPECT_EQ(proc::ProcessRuns(other), command == ID_CLOSE_FILE);
    mfctest::Pump(200);
    EXPECT_EQ(m_app->m_pMainWnd, nullptr) << "this instance's window closed";
    Stop();
    if (proc::ProcessRuns(other)) {
      proc::CloseBusWindow(proc::BusPeer{other});
      WaitForEnd(other);
    }
    EXPECT_FALSE(proc::ProcessRuns(other));
  }
}

TEST(MainFrameStyleCaption, EachStyleTypeHasItsEditorCaption) {
  yarnlog::RegisterProgramResources();
  const std::vector<std::wstring> captions{
      L"Edit Event Style",      L"Edit Event Style",  L"Edit Annotation Style", L"Edit Picture Style",
      L"Edit Time Scale Style", L"Edit Legend Style", L"Edit Title Style",      L"Edit Footer Style",
      L"Edit Background Style", L"Edit Connector Style", L""};
  for (uint32_t type = 0; type < captions.size(); ++type) {
    EXPECT_EQ(std::wstring(CMainFrame::GetStyleEditCaption(type).GetString()), captions[type]) << type;
  }
}

}  // namespace
}  // namespace frametest
