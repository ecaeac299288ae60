// Mail sending: the registry file's default mail client and Outlook installation choose between the
// mail helper (from the program folder or its "x86" subfolder, the owner's handle and the whole path as
// arguments) and Simple MAPI over the desktop's mail composer; the helper's wait keeps the owner
// disabled while idle work runs; a helper or composer that fails says so.
#include "app/shell/mail_sending.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/resources/program_resources.h"
#include "app/shell/mailer_launcher.h"
#include "app/shell/program_folders.h"
#include "platform/io/registry.h"
#include "platform/mapi/simple_mapi.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/win_app.h"
#include "platform/proc/start_program.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/machine_registry_text.h"
#include "tests/support/user_folders.h"

namespace {

namespace fs = std::filesystem;
using Argv = std::vector<std::string>;
using testing_support::PutMachineText;

// Counts the idle passes and whether the owner was enabled during any of them.
class CIdleWatch : public CWinApp {
 public:
  CIdleWatch() : CWinApp(L"Mail test") {}
  // The count starts at 0 for each round of idle work, so m_nPasses counts rounds and not calls.
  // Answering true for 0 and 1 asks for two further calls, which gives the owner's state three
  // looks in a round.
  BOOL OnIdle(LONG count) override {
    if (count == 0) ++m_nPasses;
    if (m_pWatched && m_pWatched->IsWindowEnabled()) m_bOwnerEnabled = true;
    return count < 2;
  }
  CWnd* m_pWatched = nullptr;
  int m_nPasses = 0;
  // Once set it stays set: one look at an enabled owner is enough to fail the test.
  bool m_bOwnerEnabled = false;
};

// Each test gets a shown-message recorder, a frame that serves as both main window and watched
// owner, and an "xdg-email" script of its own, so that no real mail composer opens.
class MailSendingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Mail", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    m_app.m_pMainWnd = m_frame;
    m_app.m_pWatched = m_frame;
    const fs::path bin = m_home.Scratch().Native("bin");
    fs::create_directories(bin);
    // The stream is closed at the end of the statement, before anything runs the script. A new
    // file has no execute permission, so the next line has to give it.
    std::ofstream(bin / "xdg-email") << "#!/bin/sh\nexit 0\n";
    fs::permissions(bin / "xdg-email", fs::perms::owner_all);
    // The scratch folder comes first so that the script hides an installed xdg-email; the system
    // folders stay for sh and sleep.
    m_home.Environment().Set("PATH", bin.string() + ":/usr/bin:/bin");
    // The space in the name shows that the path travels as one argument.
    m_attachment = m_home.Scratch().Native("case chart.jpg");
    std::ofstream(m_attachment) << "picture";
  }
  void TearDown() override {
    m_app.m_pMainWnd = nullptr;
    // TearDown also runs after a SetUp that skipped for want of a display, and m_frame is then
    // still null.
    if (m_frame) m_frame->DestroyWindow();
    mfctest::Pump(10);
  }
  std::wstring Attachment() const { return text::FromUtf8(m_attachment.string()); }
  // The owner's handle as the helper receives it: "/w" and upper-case hexadecimal digits without
  // leading zeros, so 0x1a2b gives "/w1A2B".
  std::string Handle() const {
    char text[32];
    std::snprintf(text, sizeof text, "/w%llX", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(m_frame->m_hWnd)));
    return text;
  }

  testing_support::UserFolders m_home;
  CIdleWatch m_app;
  ui::ScriptedMessageBoxes m_boxes;
  CFrameWnd* m_frame = nullptr;
  fs::path m_attachment;
};

TEST_F(MailSendingTest, TheRegistryChoosesTheHelpersBuildOrSimpleMapi) {
  const std::string program = text::ToUtf8(GetProgramFolder().str());
  const std::string path = m_attachment.string();
  struct Case {
    const char* what;
    const wchar_t* client;
    const wchar_t* office;  // where an Outlook 16.0 is installed; null for none
    // The Bitness value written beside InstallRoot. With null none is written, and the registry
    // branch alone decides: WOW6432Node means the helper in "x86".
    const wchar_t* bitness;
    Argv started;
  } cases[] = {
      {"64-bit Office", L"Microsoft Outlook", L"SOFTWARE\\Microsoft\\Office", nullptr,
       {program + "Postrider", Handle(), path}},
      {"32-bit Office", L"Microsoft Outlook", L"SOFTWARE\\WOW6432Node\\Microsoft\\Office", nullptr,
       {program + "x86/Postrider", Handle(), path}},
      {"64-bit under WOW6432Node", L"Microsoft Outlook", L"SOFTWARE\\WOW6432Node\\Microsoft\\Office", L"x64",
       {program + "Postrider", Handle(), path}},
      {"case differs", L"microsoft outlook", L"SOFTWARE\\Microsoft\\Office", nullptr, {"xdg-email", "--attach", path}},
      {"no Outlook installed", L"Microsoft Outlook", nullptr, nullptr, {"xdg-email", "--attach", path}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // It lives for one round of the loop, so an Outlook installed by one case is not found by the
    // next.
    testing_support::UserFolders registry;  // a registry file of the case's own
    // The empty name addresses the key's default value, which holds the default client's name.
    PutMachineText(L"Software\\Clients\\Mail", L"", c.client);
    // A sub key that is no version is passed over.
    PutMachineText(L"SOFTWARE\\Microsoft\\Office\\Common\\Outlook\\InstallRoot", L"Path", L"C:\\Common\\");
    if (c.office) {
      const std::wstring version = std::wstring(c.office) + L"\\16.0\\Outlook";
      PutMachineText((version + L"\\InstallRoot").c_str(), L"Path", L"C:\\Program Files (x86)\\Microsoft Office\\root\\Office16\\");
      if (c.bitness) PutMachineText(version.c_str(), L"Bitness", c.bitness);
    }
    // While this object lives, starts are recorded and not carried out: no Postrider stands in the
    // program folder, yet no failure box appears below.
    proc::RecordedPrograms started;
    SendFileByMail(m_frame, text::FromUtf8(path).c_str());
    ASSERT_EQ(started.Started().size(), 1u);
    EXPECT_EQ(started.Started()[0], c.started);
    EXPECT_TRUE(m_boxes.Shown().empty());
    EXPECT_TRUE(m_frame->IsWindowEnabled());
  }
}

TEST_F(MailSendingTest, TheHelpersWaitKeepsTheOwnerDisabledWhileIdleWorkRuns) {
  class SleepingHelper : public MailerLauncher {
   public:
    bool Launch() override {
      // Zero means started. The id has to be in m_process before WaitForProcess can wait on it.
      if (proc::StartProgramKeepingId({"sleep", "0.4"}, {}, m_process) != 0) return false;
      WaitForProcess();
      return true;
    }
  } helper;
  // The last argument chooses the helper's build: false gives the "x86" subfolder checked below.
  helper.Prepare(m_frame, L"/tmp/a b.jpg", false);
  EXPECT_EQ(helper.GetParameters(), (std::vector<CString>{CString(Handle().c_str()), CString(L"/tmp/a b.jpg")}));
  EXPECT_EQ(helper.GetWorkingFolder(), GetProgramFolder() + L"x86/");
  ASSERT_TRUE(helper.Launch());
  // A sleep of 0.4 seconds has room for about four passes; asking for two leaves a margin on a
  // busy machine.
  EXPECT_GE(m_app.m_nPasses, 2) << "idle work ran every 100 ms";
  EXPECT_FALSE(m_app.m_bOwnerEnabled);
  EXPECT_TRUE(m_frame->IsWindowEnabled());
}

TEST_F(MailSendingTest, AHelperThatCannotStartOrAComposerThatFailsSaysSo) {
  PutMachineText(L"Software\\Clients\\Mail", L"", L"Microsoft Outlook");
  PutMachineText(L"SOFTWARE\\Microsoft\\Office\\16.0\\Outlook\\InstallRoot", L"Path", L"C:\\Office16\\");
  // No recorder is in place here, so the start is really tried and fails.
  EXPECT_FALSE(SendFileByMail(m_frame, Attachment().c_str()));  // no Postrider beside the suite
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"The mail program could not send the message.");
  EXPECT_TRUE(m_frame->IsWindowEnabled());

  // Any client other than Outlook takes the Simple MAPI way, so the composer script is reached.
  PutMachineText(L"Software\\Clients\\Mail", L"", L"Another Mail");
  // Rewriting the file keeps its permissions, so the script can still be run and now ends with
  // code 4.
  std::ofstream(m_home.Scratch().Native("bin/xdg-email")) << "#!/bin/sh\nexit 4\n";
  SendFileByMail(m_frame, Attachment().c_str());
  ASSERT_EQ(m_boxes.Shown().size(), 2u);
  EXPECT_EQ(m_boxes.Shown()[1].text, L"The mail program could not send the message.");
  // MAPISendMail's own answers: the failing composer, a missing attachment, no message.
  struct Case {
    const char* path;
    ULONG result;
  } cases[] = {{m_attachment.c_str(), MAPI_E_FAILURE}, {"/nonexistent/a.jpg", MAPI_E_ATTACHMENT_NOT_FOUND}};
  for (const Case& c : cases) {
    MapiFileDesc file{};
    // The MAPI structure takes a pointer to non-const text, hence the cast.
    file.lpszPathName = const_cast<char*>(c.path);
    MapiMessage message{};
    message.nFileCount = 1;
    message.lpFiles = &file;
    EXPECT_EQ(MAPISendMail(0, 0, &message, MAPI_DIALOG, 0), c.result) << c.path;
  }
  // Without a message there is nothing to compose, and the answer is the general failure.
  EXPECT_EQ(MAPISendMail(0, 0, nullptr, 0, 0), MAPI_E_FAILURE);
}

}  // namespace
