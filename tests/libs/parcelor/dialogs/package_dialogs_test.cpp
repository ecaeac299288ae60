// The question about unreadable files and the progress dialog of packing and unpacking runs, driven by
// scripted input while the engine runs, and screenshotted for a person to look at.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "core/foundations/local_clock.h"
#include "libs/parcelor/pack_progress_dlg.h"
#include "libs/parcelor/package.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"
#include "tests/libs/huechooser/dialog/picker_screen.h"
#include "tests/libs/parcelor/package_sandbox.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

using namespace packagetest;
using pickertest::ClickButton;
using pickertest::TopWindowTitled;

// Runs the real packing and unpacking engine with its dialogs while scripted input waits to be
// delivered. Work queued with CallAfter is handled while the engine reports progress, and work
// given to WhenModal runs while the question is open. The local clock is stopped or hurried to
// decide whether an unpacking run counts as long. Each test then compares the engine's result code
// with the dialog's texts, the message boxes and the files on disk.
constexpr int kEngineCanceled = 15;

// The window as the X server shows it now, read on a connection of its own (the toolkit's screen
// context keeps what it read first), as a PNG in the test output for a person to look at.
void Shot(wxWindow* window, const std::string& name) {
  // Gives the window time to paint before its pixels are read.
  mfctest::Pump(300);
  const wxRect place = window->GetScreenRect();
  Display* display = XOpenDisplay(nullptr);
  // The picture is only for viewing, so a test goes on without it when no connection can be
  // opened.
  if (!display) return;
  // Reads the root window at the dialog's place on the screen, so anything lying over the dialog
  // is in the picture too.
  if (XImage* pixels = XGetImage(display, DefaultRootWindow(display), place.x, place.y,
                                 static_cast<unsigned>(place.width), static_cast<unsigned>(place.height), AllPlanes,
                                 ZPixmap)) {
    wxImage picture(place.width, place.height);
    for (int y = 0; y < place.height; ++y)
      for (int x = 0; x < place.width; ++x) {
        // Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7: 0x336699 gives
        // 0x33, 0x66, 0x99.
        const unsigned long pixel = XGetPixel(pixels, x, y);
        picture.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
      }
    XDestroyImage(pixels);
    wxBitmap(picture).SaveFile(testing_support::OutputPath("parcelor_" + name), wxBITMAP_TYPE_PNG);
  }
  XCloseDisplay(display);
}

// The permanent map holds only windows with a framework object attached, so the result can be null
// for a window of the toolkit alone.
CWnd* Framework(wxWindow* window) { return window ? CWnd::FromHandlePermanent(HandleOf(window)) : nullptr; }

// Every top-level window shown while it lives, by title.
class ShownWindows : public wxEventFilter {
 public:
  ShownWindows() { wxEvtHandler::AddFilter(this); }
  // The toolkit keeps a bare pointer to the filter, so it must be removed before this object is
  // gone.
  ~ShownWindows() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    // The same event type is sent when a window is hidden, so IsShown has to tell the two apart.
    if (event.GetEventType() == wxEVT_SHOW && static_cast<wxShowEvent&>(event).IsShown())
      if (auto* top = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject())) m_titles.push_back(top->GetTitle().utf8_string());
    // Lets the event take its usual course; the watcher only records.
    return Event_Skip;
  }
  // Titles stay recorded after a window closes, so a window that was up only briefly is still
  // found. The match is exact.
  bool Saw(const std::string& title) const { return std::find(m_titles.begin(), m_titles.end(), title) != m_titles.end(); }

 private:
  std::vector<std::string> m_titles;
};

// A clock that moves three seconds on at every reading.
class HurriedClock {
 public:
  // The readings give 10:00:00, 10:00:03, 10:00:06 and so on; the 21st gives 10:01:00. The hour is
  // fixed, so after 1200 readings the time starts again at 10:00:00.
  HurriedClock() {
    SetLocalClock([this] {
      const int seconds = 3 * m_readings++;
      return LocalDateTime{2026, 12, 16, 10, seconds / 60 % 60, seconds % 60};
    });
  }
  // The installed function points to this object and must be dropped before the counter goes away.
  ~HurriedClock() { SetLocalClock({}); }

 private:
  int m_readings = 0;
};

// The dialog's centre within a pixel of the host's main window's.
bool CentredOverMainWindow(wxWindow* dialog) {
  CRect main;
  AfxGetMainWnd()->GetWindowRect(&main);
  const wxRect own = dialog->GetScreenRect();
  // Halving an odd width or height loses half a pixel, hence the tolerance of one.
  return std::abs(own.x + own.width / 2 - main.CenterPoint().x) <= 1 &&
         std::abs(own.y + own.height / 2 - main.CenterPoint().y) <= 1;
}

// Each test runs in a host program with its main window, as the library's dialogs always do.
class PackageDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(m_host.Start());
    KCXPACK_Startup();
    m_main = m_box.Write("case/doc.kcxp", "main");
    // 4,194,304 bytes, the size the unpacking test expects to read back.
    m_note = m_box.Write("case/notes/n.txt", std::string(4 << 20, 'n'));
    m_package = m_box.Root() / "out" / "case.kcxz";
    fs::create_directories(m_package.parent_path());
  }
  // The two extra paths are never created on disk. Their order here is the order the question must
  // list them in.
  CPackage Filled(bool withMissing) const {
    CPackage pack(L"");
    pack.SetMainFile(Wide(m_main).c_str());
    pack.AddFile(Wide(m_note).c_str());
    if (withMissing) {
      pack.AddFile(Wide(m_box.Root() / "case" / "missing.png").c_str());
      pack.AddFile(Wide(m_box.Root() / "case" / "older scan.tif").c_str());
    }
    return pack;
  }
  mfctest::DemoRun m_host;
  Sandbox m_box;
  fs::path m_main, m_note, m_package;
  ui::ScriptedMessageBoxes m_messages;
};

TEST_F(PackageDialogs, PackingShowsItsProgressAtOnceAndCancelStopsTheRunAtTheNextReport) {
  bool seen = false, disabled = false;
  std::wstring button;
  // Queued before Pack is called and run by the event handling inside it, so the closure can still
  // fill these locals by reference.
  wxTheApp->CallAfter([&] {
    wxWindow* shown = TopWindowTitled("Packing KCXZ file [case.kcxz ]");
    seen = shown != nullptr;
    if (!shown) return;
    Shot(shown, "packing.png");
    EXPECT_TRUE(CentredOverMainWindow(shown));
    EXPECT_TRUE(ClickButton(shown, IDCANCEL));
    // A cancel takes effect only at the engine's next report, so the dialog still stands after the
    // click and its button can be read.
    wxWindow* cancel = shown->FindWindow(WxId(IDCANCEL));
    button = cancel->GetLabel().ToStdWstring();
    disabled = !cancel->IsEnabled();
    Shot(shown, "packing_canceled.png");
  });
  // Written under a passing name, the progress names the package the user chose.
  CPackage pack = Filled(false);
  const fs::path passing = m_package.parent_path() / "case.kcxz.1-0.partial.kcxz";
  EXPECT_EQ(pack.Pack(Wide(passing).c_str(), Wide(m_package).c_str()), kEngineCanceled);
  EXPECT_TRUE(seen);
  EXPECT_EQ(button, L"Canceled");
  EXPECT_TRUE(disabled);
  EXPECT_FALSE(fs::exists(m_package));
  EXPECT_TRUE(m_messages.Shown().empty()) << "packing reports nothing itself";
}

class UnpackDialogs : public PackageDialogs {
 protected:
  void SetUp() override {
    PackageDialogs::SetUp();
    // A skip in the base SetUp only returns from that function; without this check the packing
    // below would run with no display.
    if (IsSkipped()) return;
    CPackage pack = Filled(false);
    ASSERT_EQ(pack.Pack(Wide(m_package).c_str()), 0);
    m_target = m_box.Root() / "target";
  }
  // The trailing slash marks the target as a folder, which the fixture does not create. The error
  // text is dropped; the tests look at the result and the message boxes.
  int Unpack(bool all) {
    CPackage pack(L"");
    pack.m_bUnpackAll = all;
    CString error;
    return pack.UnPack(Wide(m_package).c_str(), (Wide(m_target) + L"/").c_str(), error);
  }
  fs::path m_target;
  // The blank before the closing bracket belongs to the dialog's title. The message about a
  // canceled run has none, and both are compared exactly.
  const std::string m_title = "Unpacking KCXZ file [case.kcxz ]";
};

TEST_F(UnpackDialogs, ARunThatEndsWithinASecondNeverShowsItsProgress) {
  // With the clock standing still no time passes for the run, however slow the machine is.
  const ScopedLocalClock stopped(LocalDateTime{2026, 12, 16, 10, 0, 0});
  const ShownWindows shown;
  EXPECT_EQ(Unpack(true), 0);
  EXPECT_FALSE(shown.Saw(m_title));
  EXPECT_EQ(Read(m_target / "n.txt").size(), 4u << 20);
}

TEST_F(UnpackDialogs, WithoutUnpackingAllThereIsNoProgressHoweverLongTheRun) {
  // Time runs fast here, so a missing progress window is due to m_bUnpackAll being false and not
  // to a short run.
  const HurriedClock hurried;
  const ShownWindows shown;
  EXPECT_EQ(Unpack(false), 0);
  EXPECT_FALSE(shown.Saw(m_title));
  EXPECT_TRUE(fs::exists(m_target / "doc.kcxp"));
  EXPECT_FALSE(fs::exists(m_target / "n.txt"));
}

TEST_F(UnpackDialogs, ALongRunShowsItsProgressAndCancelEndsItWithTheEnginesCodeAndTheMessage) {
  const HurriedClock hurried;
  bool disabled = false;
  std::wstring button;
  wxTheApp->CallAfter([&] {
    // A failed assertion here leaves only the closure; the run then goes on to its end and the
    // checks below fail as well.
    wxWindow* shown = TopWindowTitled(wxString::FromUTF8(m_title));
    ASSERT_NE(shown, nullptr);
    Shot(shown, "unpacking.png");
    EXPECT_TRUE(ClickButton(shown, IDCANCEL));
    button = shown->FindWindow(WxId(IDCANCEL))->GetLabel().ToStdWstring();
    disabled = !shown->FindWindow(WxId(IDCANCEL))->IsEnabled();
  });
  EXPECT_EQ(Unpack(true), kEngineCanceled);
  EXPECT_EQ(button, L"Canceled");
  EXPECT_TRUE(disabled);
  // Unlike packing, unpacking reports the cancel itself, in exactly one message box.
  ASSERT_EQ(m_messages.Shown().size(), 1u);
  EXPECT_EQ(m_messages.Shown()[0].text, L"Unpacking of KCXZ file [case.kcxz] is canceled!");
}

TEST_F(PackageDialogs, APreparedDialogIsTitledAndAnswersStopOnceCanceled) {
  // A host's template of the same id leaves the library's own in use.
  DialogTemplate host;
  host.caption = L"Host's";
  host.style = WS_POPUP | WS_CAPTION;
  RegisterDialogResource(380, host);
  parcelor::CPackProgressDlg dialog;
  // A callback answers 0 to let the engine go on and 1 to stop it; a dialog without a window, or
  // no dialog, must not stop a run.
  EXPECT_EQ(parcelor::MajorStatusCallback("before", 5, &dialog), 0) << "no window yet";
  EXPECT_EQ(parcelor::MinorStatusCallback("none", 5, nullptr), 0);
  ASSERT_TRUE(parcelor::PrepareProgress(&dialog, L"/out/case.kcxz", true));
  EXPECT_EQ(dialog.GetWx()->GetLabel().ToStdWstring(), L"Packing KCXZ file [case.kcxz ]");
  EXPECT_FALSE(dialog.IsWindowVisible()) << "prepared hidden";
  EXPECT_EQ(parcelor::MajorStatusCallback("going", 40, &dialog), 0);
  EXPECT_EQ(dialog.m_majorBar.GetPos(), 40);
  // The cancel is kept in the dialog, so the minor callback answers stop although only the major
  // one has reported to this window.
  dialog.OnCancel();
  EXPECT_EQ(parcelor::MinorStatusCallback("next", 50, &dialog), 1);
  dialog.DestroyWindow();
}

TEST_F(PackageDialogs, TheQuestionListsTheUnreadableFileAndOnlyYesPacksWithoutIt) {
  const std::string title = "Packing KCXZ file [case.kcxz ]";
  struct Answer {
    const char* name;
    int press;  // a button, or 0 for Escape
    int result;
  };
  // The accepted answer comes last because the package it leaves behind is read after the loop.
  for (const Answer& answer : {Answer{"no", IDNO, 9}, Answer{"escape", 0, 9}, Answer{"yes", IDYES, 0}}) {
    // Removes what an earlier round left, so that the existence check speaks for this answer
    // alone.
    fs::remove(m_package);
    std::wstring list, question;
    // Pack does not return until the question is answered, so the closure must be in place before
    // the call.
    mfctest::WhenModal([&] {
      mfctest::Pump(50);
      wxWindow* shown = TopWindowTitled(wxString::FromUTF8(title));
      ASSERT_NE(shown, nullptr);
      list = pickertest::EditText(shown, 1000);
      question = shown->FindWindow(WxId(1001))->GetLabel().ToStdWstring();
      if (answer.press == IDYES) Shot(shown, "question.png");
      if (answer.press) {
        EXPECT_TRUE(ClickButton(shown, answer.press));
      } else {
        // Escape goes through the dialog's keyboard handling instead of a button and must give the
        // same result as No, 9.
        MSG escape{Framework(shown)->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0};
        EXPECT_TRUE(Framework(shown)->IsDialogMessage(&escape));
      }
    });
    CPackage pack = Filled(true);
    EXPECT_EQ(pack.Pack(Wide(m_package).c_str()), answer.result) << answer.name;
    // Each path on a line of its own.
    EXPECT_EQ(list, Wide(m_box.Root() / "case" / "missing.png") + L"\r\n" + Wide(m_box.Root() / "case" / "older scan.tif") +
                        L"\r\n")
        << answer.name;
    EXPECT_EQ(question, L"The following files can not be found or read.  Would you like to skip these files and "
                        L"continue with Package for Sharing?");
    EXPECT_EQ(fs::exists(m_package), answer.result == 0) << answer.name;
  }
  // The expected start is exactly twenty characters long; what follows the tab is left open.
  EXPECT_EQ(PythonReads(m_package).substr(0, 20), "2 doc.kcxp\ndoc.kcxp\t");
  EXPECT_EQ(PythonReads(m_package).find("missing"), std::string::npos);
}

}  // namespace
