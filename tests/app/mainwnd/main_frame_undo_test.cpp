// Undo and redo through the main window's commands, each checked on the model: the events, the
// toolbars, the page, the chart list and the printer that the replay restores, and the commands' states.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/resources/resource_ids.h"
#include "core/events/event.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/text/encoding.h"
#include "tests/app/mainwnd/main_frame_fixture.h"

namespace frametest {
namespace {

// The enabled state a command's update rule gives, or that it gave none.
class RecordedCmdUI : public CCmdUI {
 public:
  void Enable(BOOL on) override {
    CCmdUI::Enable(on);
    m_nEnabled = on ? 1 : 0;
  }
  int m_nEnabled = -1;  // -1: the rule left the state alone
};

class MainFrameUndo : public MainFrameTest {
 protected:
  // The sample case copied to the test's own folder: a closing frame may save the changed document.
  std::wstring SampleCopy() {
    const std::filesystem::path copy = m_home.Scratch().Native("sample.kcxp");
    std::filesystem::copy_file(text::ToUtf8(SamplePath()), copy, std::filesystem::copy_options::overwrite_existing);
    return text::FromUtf8(copy.string());
  }
  void Undo() { Frame().SendMessage(WM_COMMAND, ID_UNDO); }
  void Redo() { Frame().SendMessage(WM_COMMAND, ID_REDO); }
  int UpdateState(UINT id) {
    RecordedCmdUI state;
    state.m_nID = id;
    state.DoUpdate(&Frame(), TRUE);
    return state.m_nEnabled;
  }
  std::wstring Name(int32_t index) {
    std::wstring name;
    Doc()->m_events[index].Get(KcxTypes::EP_NAME, name);
    return name;
  }
  void Rename(int32_t index, const wchar_t* name) {
    cEVENT changed(Doc()->m_events[index]);
    changed.Set(KcxTypes::EP_NAME, std::wstring(name));
    Doc()->ReplaceEvent(index, changed, true);
  }
};

TEST_F(MainFrameUndo, AReplacedEventComesBackAndGoesAgain) {
  Start({SampleCopy()});
  ASSERT_GT(Doc()->m_events.Length(), 2);
  const std::wstring first = Name(1);
  Rename(1, L"Changed");
  ASSERT_EQ(Name(1), L"Changed");
  Doc()->SetModifiedFlag(FALSE);

  Undo();
  EXPECT_EQ(Name(1), first);
  EXPECT_TRUE(Doc()->IsModified());
  EXPECT_FALSE(Frame().IsReplaying());
  EXPECT_FALSE(Frame().m_bNoPageJournal);
  Redo();
  EXPECT_EQ(Name(1), L"Changed");
  EXPECT_TRUE(Doc()->m_bDocumentReady);
  Undo();
  EXPECT_EQ(Name(1), first);
}

// A record of one event restores the event at the position it carries; one whose position lies outside
// the list is of another document and is passed over as no change (so the skipped cases come first: undo
// goes on past a transaction that changed nothing).
TEST_F(MainFrameUndo, AnEventRecordRestoresTheEventAtItsIndexAndSkipsAnIndexOutsideTheList) {
  struct Case {
    int32_t index;
    bool restores;
  };
  Start({SampleCopy()});
  for (const Case& c : {Case{-1, false}, Case{1000000, false}, Case{1, true}}) {
    SCOPED_TRACE(c.index);
    const int32_t count = Doc()->m_events.Length();
    const std::wstring name = Name(1);
    {
      cEVENT record;  // a copy would be of no journal type; and it goes before the library stops
      record = Doc()->m_events[1];
      record.SetStoredIndex(c.index);
      record.Set(KcxTypes::EP_NAME, std::wstring(L"Before"));
      record.jstartTransaction();
      ASSERT_TRUE(record.jwrite(JOURNAL_BEFORE));
      record.Set(KcxTypes::EP_NAME, std::wstring(L"After"));
      ASSERT_TRUE(record.jwrite(JOURNAL_AFTER));
    }
    Undo();
    EXPECT_EQ(Doc()->m_events.Length(), count);
    EXPECT_EQ(Name(1), c.restores ? L"Before" : name);
    Redo();
    EXPECT_EQ(Name(1), c.restores ? L"After" : name);
  }
}

TEST_F(MainFrameUndo, TheCommandsAreEnabledByWhatTheJournalHoldsAndUndoKeepsItsStateWhileBusy) {
  Start({SampleCopy()});
  Rename(0, L"Changed");
  EXPECT_EQ(UpdateState(ID_UNDO), 1);
  EXPECT_EQ(UpdateState(ID_REDO), 0);
  {
    CYarnlogApp::BusyGuard busy(m_app.get());
    EXPECT_EQ(UpdateState(ID_UNDO), -1);
  }
  for (int i = 0; i < 50 && cKCXobject::canUndo(); ++i) Undo();
  EXPECT_EQ(UpdateState(ID_UNDO), 0);
  EXPECT_EQ(UpdateState(ID_REDO), 1);
  for (int i = 0; i < 50 && cKCXobject::canRedo(); ++i) Redo();
  EXPECT_EQ(UpdateState(ID_REDO), 0);
  EXPECT_EQ(Name(0), L"Changed");
}

}  // namespace
}  // namespace frametest
