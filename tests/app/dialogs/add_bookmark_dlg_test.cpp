// The Save Chart dialog: the bookmarks offered, the preselected one, and a name the stack holds refused.
#include <memory>

#include <gtest/gtest.h>

#include "app/dialogs/add_bookmark_dlg.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "core/docio/library_entry.h"
#include "core/engine/chart_stack.h"
#include "core/events/event_array.h"
#include "platform/mfc/combo_box.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Runs the dialog over a stack of three named charts and checks what its list offers and which
// names OK accepts. SetUp starts the core library before it creates the event array that owns the
// stack, and TearDown destroys the array before it shuts the library down. The dialog gets only a
// raw pointer to the stack.
class SaveChart : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    ASSERT_EQ(StartUp(nullptr), 1);
    m_events = std::make_unique<EVENT_ARRAY>();
    for (const wchar_t* name : {L"Working", L"Hearing", L"Appeal"})
      m_events->m_ChartStack->Add(KcxTypes::KCX_TIMELINE, -1)->SetName(name);
    m_dialog.m_pChartStack = m_events->m_ChartStack.get();
  }
  void TearDown() override {
    mfctest::Pump(10);
    // The array is null when SetUp was skipped or the library did not start, and then there is
    // nothing to shut down.
    if (!m_events) return;
    m_events.reset();
    ShutDown();
  }

  // The charts' styles live in the library's pools.
  std::unique_ptr<EVENT_ARRAY> m_events;
  CAddBookMarkDlg m_dialog{1};
};

TEST_F(SaveChart, OffersTheBookmarksButTheWorkingChartWithThePreselectedOneShown) {
  mfctest::RunModal(m_dialog, [&] {
    auto* names = static_cast<CComboBox*>(m_dialog.GetDlgItem(IDC_BOOKMARK_NAME));
    ASSERT_NE(names, nullptr);
    // The stack holds three charts and the first is left out, so "Hearing" is entry 0 and "Appeal"
    // entry 1.
    EXPECT_EQ(names->GetCount(), 2);
    EXPECT_EQ(names->GetCurSel(), 1);
    EXPECT_EQ(names->GetWindowTextString(), CString(L"Appeal"));
    mfctest::Click(m_dialog, IDCANCEL);
  });
}

TEST_F(SaveChart, ANameTheStackHoldsIsRefusedAndANewOneCloses) {
  const struct {
    const wchar_t* name;
    // "hearing" clashes with "Hearing", so the comparison ignores case. "Working" is refused
    // although the list does not offer it.
    bool closes;
  } cases[] = {{L"hearing", false}, {L"Working", false}, {L"Closing", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::wstring(c.name));
    ui::ScriptedMessageBoxes boxes;
    const INT_PTR result = mfctest::RunModal(m_dialog, [&] {
      m_dialog.SetDlgItemText(IDC_BOOKMARK_NAME, c.name);
      mfctest::Click(m_dialog, IDOK);
      // A refused name leaves the dialog open, so Cancel is needed to end the modal run; the
      // IDCANCEL result then proves that OK did not close it.
      if (!c.closes) mfctest::Click(m_dialog, IDCANCEL);
    });
    EXPECT_EQ(result, c.closes ? IDOK : IDCANCEL);
    ASSERT_EQ(boxes.Shown().size(), c.closes ? 0u : 1u);
    if (!c.closes) EXPECT_EQ(boxes.Shown()[0].text, L"Bookmark name already exists.");
    if (c.closes) EXPECT_EQ(m_dialog.m_strName, CString(c.name));
  }
}

}  // namespace
