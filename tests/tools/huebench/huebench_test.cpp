// The test bench with the picker library: its sample colours, a Test confirmed, cancelled or without
// the library, and the About command.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "platform/mfc/control_messages.h"
#include "platform/ui/message_box.h"
#include "tests/libs/huechooser/dialog/picker_screen.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tools/huebench/huebench_dlg.h"
#include "tools/huebench/huebench_ids.h"
#include "tools/huebench/huebench_templates.h"

namespace {

using namespace huebench;

// Each test opens the bench with RunModal and acts as its user in the callback, which ends by
// clicking IDOK to close it. Clicking Test opens a second modal dialog from the picker library, so
// the steps for that dialog are queued with WhenModal before the click. Results are read back from
// the two lists, the colour field and m_selectedColor. The fixture's m_boxes exists for the whole
// test and collects the message boxes shown meanwhile.
std::vector<std::wstring> Lines(CWnd& list) {
  std::vector<std::wstring> lines;
  const int count = static_cast<int>(list.SendMessage(LB_GETCOUNT));
  for (int i = 0; i < count; ++i) {
    // LB_GETTEXTLEN leaves out the terminating null that LB_GETTEXT writes, hence the one extra:
    // "255" needs four characters and is cut back to three at the null below.
    std::wstring line(static_cast<size_t>(list.SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(i))) + 1, L'\0');
    list.SendMessage(LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line.data()));
    line.resize(line.find(L'\0'));
    lines.push_back(line);
  }
  return lines;
}

class Huebench : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so no dialog is created without a
    // display.
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    // The bench's dialog templates are registered before a test constructs and opens a
    // CHuebenchDlg.
    RegisterHuebenchTemplates();
  }
  std::wstring Text(CWnd& dialog, int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return text.GetString();
  }
  // Clicks Test; the picker's dialog gets the script, then the button.
  void TestWith(CHuebenchDlg& bench, std::function<void(wxWindow*)> inPicker, int button) {
    // Captured by value, so that the queued callback owns its copies of the script and the button.
    // It has to be queued first because the click below runs the modal picker.
    mfctest::WhenModal([=] {
      mfctest::Pump(50);
      wxWindow* picker = pickertest::TopWindowTitled("Colors");
      // ASSERT returns from this lambda only, which is enough to keep a missing picker from being
      // passed to the script.
      ASSERT_NE(picker, nullptr);
      inPicker(picker);
      EXPECT_TRUE(pickertest::ClickButton(picker, button));
    });
    mfctest::Click(bench, IDC_TEST);
  }
  ui::ScriptedMessageBoxes m_boxes;
};

// The expected theme list in display order, as decimal text. It is compared again after a
// confirmed, a cancelled and a failed test, because none of them may change the theme colours.
const std::vector<std::wstring> kSampleTheme{L"1368555",  L"15031066", L"11054166", L"16320006",
                                              L"979380",   L"540151",   L"15852046", L"13187638",
                                              L"11008815", L"7454312",  L"2323676",  L"10914137"};

TEST_F(Huebench, OpensWithItsSampleColoursAndEveryOptionOn) {
  CHuebenchDlg bench(HUECHOOSER_LIBRARY);
  mfctest::RunModal(bench, [&] {
    mfctest::Pump(50);
    EXPECT_EQ(Lines(bench.m_themeList), kSampleTheme);
    const std::vector<std::wstring> custom = Lines(bench.m_customList);
    // ASSERT rather than EXPECT, since the lines below index up to slot 23.
    ASSERT_EQ(custom.size(), 24u);
    EXPECT_EQ(custom[0], L"2154386");
    EXPECT_EQ(custom[1], L"3671751");
    // White, 255 * 65536 + 255 * 256 + 255 = 16777215, is what a free custom slot holds.
    EXPECT_EQ(custom[23], L"16777215");
    EXPECT_EQ(Text(bench, IDC_SELECTED_COLOR), L"7464276");
    for (const int id : {IDC_SHOW_CUSTOM, IDC_SHOW_HSV, IDC_SHOW_EXPANDED}) EXPECT_EQ(bench.IsDlgButtonChecked(id), 1u) << id;
    pickertest::WindowShot(bench, "bench.png");
    mfctest::Click(bench, IDOK);
  });
  EXPECT_TRUE(m_boxes.Shown().empty());
}

// A colour typed into the bench goes through the picker, is changed there, and comes back.
TEST_F(Huebench, AConfirmedTestShowsWhatThePickerReturned) {
  CHuebenchDlg bench(HUECHOOSER_LIBRARY);
  mfctest::RunModal(bench, [&] {
    bench.SetDlgItemText(IDC_SELECTED_COLOR, L"255");  // pure red, in neither list
    TestWith(bench, [](wxWindow* picker) {
      EXPECT_EQ(pickertest::EditText(picker, 1039), L"255");
      pickertest::WindowShot(picker, "bench_picker.png");
      // The picker is confirmed with a colour other than the one it was given, so the test can
      // tell the starting colour (255) from the chosen one (10).
      dynamic_cast<wxTextCtrl*>(picker->FindWindow(1039))->SetValue("10");
    }, IDOK);
    const std::vector<std::wstring> theme = Lines(bench.m_themeList), custom = Lines(bench.m_customList);
    EXPECT_EQ(theme, kSampleTheme);
    ASSERT_EQ(custom.size(), 24u);
    // Slots 0 and 1 hold sample colours, so slot 2 is the first free one. It receives the 255 the
    // picker started with, not the 10 chosen there.
    EXPECT_EQ(custom[2], L"255") << "the starting colour took the first white slot";
    // Still white: the chosen colour was not added to the custom list as well.
    EXPECT_EQ(custom[3], L"16777215");
    EXPECT_EQ(Text(bench, IDC_SELECTED_COLOR), L"10") << "the colour chosen in the picker";
    // The member is checked besides the field, since the text alone would not show that the bench
    // stored the number.
    EXPECT_EQ(bench.m_selectedColor, 10u);
    // The library keeps its state: the next test starts from what this one returned.
    TestWith(bench, [](wxWindow* picker) { EXPECT_EQ(pickertest::EditText(picker, 1039), L"10"); }, IDCANCEL);
    mfctest::Click(bench, IDOK);
  });
}

TEST_F(Huebench, ACancelledTestLeavesTheListsAndTheColour) {
  CHuebenchDlg bench(HUECHOOSER_LIBRARY);
  mfctest::RunModal(bench, [&] {
    // Cleared before Test is clicked, so the picker opens with the option already off.
    bench.CheckDlgButton(IDC_SHOW_CUSTOM, 0);
    TestWith(bench, [](wxWindow* picker) {
      EXPECT_FALSE(picker->FindWindow(1051)->IsShown()) << "custom colours are not offered";
      // An edit made before cancelling must be dropped: the bench keeps 7464276, and custom slot 2
      // stays white because the starting colour is not stored either.
      dynamic_cast<wxTextCtrl*>(picker->FindWindow(1039))->SetValue("1");
    }, IDCANCEL);
    EXPECT_EQ(Lines(bench.m_themeList), kSampleTheme);
    EXPECT_EQ(Lines(bench.m_customList)[2], L"16777215");
    EXPECT_EQ(Text(bench, IDC_SELECTED_COLOR), L"7464276");
    mfctest::Click(bench, IDOK);
  });
}

TEST_F(Huebench, WithoutTheLibraryATestDoesNothing) {
  CHuebenchDlg bench("/nonexistent/libHuechooser.so");
  mfctest::RunModal(bench, [&] {
    mfctest::Pump(20);
    // Clicked directly instead of through TestWith, because no picker is expected; the pump after
    // it gives one time to appear if it wrongly did.
    mfctest::Click(bench, IDC_TEST);
    mfctest::Pump(50);
    EXPECT_EQ(pickertest::TopWindowTitled("Colors"), nullptr);
    EXPECT_EQ(Lines(bench.m_themeList), kSampleTheme);
    EXPECT_EQ(Text(bench, IDC_SELECTED_COLOR), L"7464276");
    mfctest::Click(bench, IDOK);
  });
  // Counted after the bench has closed, so the single error box is the only one from opening to
  // closing.
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].caption, L"Error");
}

TEST_F(Huebench, SystemCommandsSixteenToThirtyOneOpenTheAboutBox) {
  CHuebenchDlg bench(HUECHOOSER_LIBRARY);
  mfctest::RunModal(bench, [&] {
    // The system uses the low four bits of a WM_SYSCOMMAND value, so they are masked off before
    // comparing: 16 and 31 both give 16 under 0xFFF0. These are the two ends of that range.
    for (const WPARAM command : {IDM_ABOUTBOX, IDM_ABOUTBOX + 15}) {
      mfctest::WhenModal([] {
        wxWindow* about = pickertest::TopWindowTitled("About Huebench");
        ASSERT_NE(about, nullptr);
        pickertest::WindowShot(about, "about.png");
        EXPECT_TRUE(pickertest::ClickButton(about, IDOK));
      });
      bench.SendMessage(WM_SYSCOMMAND, command);
    }
    // The first value past the range: 32 & 0xFFF0 stays 32, so no About box may open.
    bench.SendMessage(WM_SYSCOMMAND, 32);
    EXPECT_EQ(pickertest::TopWindowTitled("About Huebench"), nullptr);
    mfctest::Click(bench, IDOK);
  });
}

}  // namespace
