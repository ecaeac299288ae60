// The path box: a change of the selection to a later item with a path opens that document once.
#include "app/controls/extended_combo_box.h"

#include <wx/ctrlsub.h>

#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

// Drives the path box as a user would and records which documents it asks the application to open.
// The fixture's application object notes each path and opens nothing, and Choose imitates a pick,
// after which the test compares the running count of recorded paths.
class CRecordingApp : public CWinApp {
 public:
  CRecordingApp() : CWinApp(L"Paths") {}
  CDocument* OpenDocumentFile(const wchar_t* path) override {
    m_opened.emplace_back(path);
    return nullptr;
  }
  std::vector<std::wstring> m_opened;
};

class ExtendedComboBox : public controltest::ControlFrame {
 protected:
  // What the toolkit tells when the user picks the item.
  void Choose(CComboBox& box, int item) {
    // Setting the selection from code sends no change notice, so the event is built and processed
    // by hand below; selection and event carry the same item.
    box.SetCurSel(item);
    wxWindow* window = box.GetWx();
    wxCommandEvent e(wxEVT_COMBOBOX, window->GetId());
    e.SetEventObject(window);
    e.SetInt(item);
    window->GetEventHandler()->ProcessEvent(e);
  }
  CRecordingApp m_app;
};

TEST_F(ExtendedComboBox, ALaterItemWithAPathIsOpenedOnce) {
  testing_support::ScratchFolder folder;
  const std::wstring path = folder.Wide("case.yl");
  CExtendedComboBox box;
  ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 300, 200), m_frame, 601));
  box.AddString(L"Recent documents");
  box.AddString(path.c_str());
  box.AddString(L"");
  struct Case {
    const char* name;
    int item;
    size_t opened;
  } cases[] = {{"the first item", 0, 0}, {"a path", 1, 1}, {"an empty item", 2, 1}};
  // The counts add up over one box: item 0 leaves 0, the path makes 1, and the empty item must
  // keep it at 1.
  for (const Case& c : cases) {
    Choose(box, c.item);
    EXPECT_EQ(m_app.m_opened.size(), c.opened) << c.name;
  }
  ASSERT_EQ(m_app.m_opened.size(), 1u);
  EXPECT_EQ(m_app.m_opened[0], path);
  LOGFONTW font{};
  // Stops the test before the font is dereferenced if the box has none.
  ASSERT_NE(box.GetFont(), nullptr);
  box.GetFont()->GetLogFont(&font);
  EXPECT_EQ(font.lfHeight, 14);
  EXPECT_EQ(GetFaceName(font), L"Arial");
}

}  // namespace
