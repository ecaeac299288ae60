// The Select by Date dialog: the range shown on opening with the first date ready for typing over, OK
// closing only on a valid range and handing it back parsed, and a second OK during the first one's
// message doing nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/dialogs/dates_dialog.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "core/foundations/date_settings.h"
#include "platform/mfc/control_messages.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

CFuzzyDateTime Parsed(const wchar_t* text) {
  CFuzzyDateTime date;
  date.Parse(text, nullptr, nullptr, nullptr);
  return date;
}

class SelectByDate : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
  }
  void TearDown() override { mfctest::Pump(10); }

  CDatesDialog m_dialog;
};

TEST_F(SelectByDate, OpensOnTheRangeWithTheFirstDateSelected) {
  m_dialog.m_From = Parsed(L"1998");
  m_dialog.m_To = Parsed(L"2003");
  mfctest::RunModal(m_dialog, [&] {
    CWnd* from = m_dialog.GetDlgItem(IDC_DATES_FROM);
    CWnd* to = m_dialog.GetDlgItem(IDC_DATES_TO);
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    const CString fromText = m_dialog.m_From.FormatDate(GetDLLDateFormat());
    EXPECT_EQ(from->GetWindowTextString(), fromText);
    EXPECT_EQ(to->GetWindowTextString(), m_dialog.m_To.FormatDate(GetDLLDateFormat()));
    EXPECT_EQ(CWnd::GetFocus(), from);
    const auto selection = static_cast<DWORD>(from->SendMessage(EM_GETSEL));
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), fromText.GetLength());
    mfctest::Click(m_dialog, IDCANCEL);
  });
}

TEST_F(SelectByDate, OkClosesOnlyOnAValidRange) {
  struct Case {
    const wchar_t* from;
    const wchar_t* to;
    bool closes;
  };
  const Case cases[] = {
      {L"2001", L"2005", true},       // a range in order
      {L"2005", L"2005", true},       // one year on both sides
      {L"2005", L"2001", false},      // ends before it starts
      {L"no date", L"2005", false},   // the start is no date
      {L"2001", L"not a day", false}, // the end is no date
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::wstring(c.from) << " to " << std::wstring(c.to));
    ui::ScriptedMessageBoxes boxes;
    m_dialog.m_From = Parsed(L"1990");
    m_dialog.m_To = Parsed(L"1991");
    const INT_PTR result = mfctest::RunModal(m_dialog, [&] {
      m_dialog.SetDlgItemText(IDC_DATES_FROM, c.from);
      m_dialog.SetDlgItemText(IDC_DATES_TO, c.to);
      mfctest::Click(m_dialog, IDOK);
      // Refused, the dialog is still waiting and Cancel ends it.
      if (!c.closes) mfctest::Click(m_dialog, IDCANCEL);
    });
    EXPECT_EQ(result, c.closes ? IDOK : IDCANCEL);
    EXPECT_EQ(boxes.Shown().size(), c.closes ? 0u : 1u);
    // The range changes only when OK takes it.
    EXPECT_TRUE(m_dialog.m_From == Parsed(c.closes ? c.from : L"1990"));
    EXPECT_TRUE(m_dialog.m_To == Parsed(c.closes ? c.to : L"1991"));
  }
}

// A message box whose showing presses the dialog's OK once more, as a second click would while the
// first one's message is up.
class OkAgainWhileShown : public ui::MessageBoxService {
 public:
  explicit OkAgainWhileShown(CWnd& dialog) : m_dialog(dialog) { ui::SetMessageBoxService(this); }
  ~OkAgainWhileShown() override { ui::SetMessageBoxService(nullptr); }
  OkAgainWhileShown(const OkAgainWhileShown&) = delete;
  OkAgainWhileShown& operator=(const OkAgainWhileShown&) = delete;

  int Show(const std::wstring&, const std::wstring&, UINT) override {
    if (++m_shown == 1) mfctest::Click(m_dialog, IDOK);
    return IDOK;
  }
  int m_shown = 0;

 private:
  CWnd& m_dialog;
};

TEST_F(SelectByDate, ASecondOkDuringTheMessageDoesNothing) {
  OkAgainWhileShown boxes(m_dialog);
  m_dialog.m_From = Parsed(L"1990");
  const INT_PTR result = mfctest::RunModal(m_dialog, [&] {
    m_dialog.SetDlgItemText(IDC_DATES_FROM, L"2005");
    m_dialog.SetDlgItemText(IDC_DATES_TO, L"2001");
    mfctest::Click(m_dialog, IDOK);
    mfctest::Click(m_dialog, IDCANCEL);
  });
  EXPECT_EQ(boxes.m_shown, 1);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(m_dialog.m_From == Parsed(L"1990"));
}

}  // namespace
