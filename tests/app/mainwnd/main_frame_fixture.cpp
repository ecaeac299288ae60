#include "tests/app/mainwnd/main_frame_fixture.h"

#include <fstream>
#include <sstream>

#include <wx/timer.h>
#include <wx/toplevel.h>

#include "app/dialogs/open_file_wizard.h"
#include "platform/io/private_profile.h"
#include "platform/text/encoding.h"
#include "tests/platform/mfc/toolkit.h"

namespace frametest {

namespace fs = std::filesystem;

std::wstring SamplePath() { return text::FromUtf8(VZ_SAMPLES_DIR "/Dorrin Vale Employment History Sample.kcxp"); }

namespace {

fs::path IniPath(const testing_support::UserFolders& home) { return home.Config() / "Brackwell/VKEP/Vuruzudo.INI"; }

}  // namespace

MainFrameTest::MainFrameTest() = default;
MainFrameTest::~MainFrameTest() = default;

void MainFrameTest::SetUp() {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  const fs::path temp = m_home.Scratch().Native("temp");
  fs::create_directories(temp);
  m_home.Environment().Set("TEMP", temp.string());
  m_home.Environment().Set("TMPDIR", temp.string());
  WatchForStartScreen();
}

void MainFrameTest::TearDown() {
  Stop();
  if (m_startScreenWatch) m_startScreenWatch->Stop();
}

// The start screen is a real modal dialog: a timer finds it once it shows and answers it.
void MainFrameTest::WatchForStartScreen() {
  m_startScreenWatch = std::make_unique<wxTimer>();
  m_startScreenWatch->Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
    COpenFileWizard* shown = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
      auto* wizard = dynamic_cast<COpenFileWizard*>(CWnd::FromHandlePermanent(HandleOf(window)));
      if (wizard && window->IsShown()) shown = wizard;
    }
    if (!shown) {
      m_answeredStartScreen = nullptr;
      return;
    }
    if (shown->m_hWnd == m_answeredStartScreen) return;
    m_answeredStartScreen = shown->m_hWnd;
    ++m_nStartScreensShown;
    mfctest::Pump(100);
    if (m_startScreenAnswer) m_startScreenAnswer(*shown);
    else shown->SendMessage(WM_COMMAND, IDCANCEL);
  });
  m_startScreenWatch->Start(20);
}

void MainFrameTest::WriteIni(const std::string& text) {
  fs::create_directories(IniPath(m_home).parent_path());
  std::ofstream(IniPath(m_home), std::ios::binary) << text;
}

std::string MainFrameTest::ReadIni() const {
  std::ifstream in(IniPath(m_home), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::wstring MainFrameTest::WindowKey(const wchar_t* key) const {
  wchar_t value[101];
  GetPrivateProfileStringW(L"WINDOW", key, L"", value, 101, text::FromUtf8(IniPath(m_home).string()).c_str());
  return value;
}

std::wstring MainFrameTest::SampleCopy() {
  const fs::path copy = m_home.Scratch().Native("sample.kcxp");
  fs::copy_file(fs::path(text::ToUtf8(SamplePath())), copy, fs::copy_options::overwrite_existing);
  return text::FromUtf8(copy.string());
}

void MainFrameTest::Start(std::vector<std::wstring> words) {
  m_app = std::make_unique<CYarnlogApp>();
  m_app->SetArguments(std::move(words));
  ASSERT_TRUE(m_app->InitInstance());
  // New charts are made as the stored choices say: the new-chart question would wait for an answer.
  WritePrivateProfileStringW(L"APP", L"SHOW_CREATE_CHART_WITH", L"0", text::FromUtf8(IniPath(m_home).string()).c_str());
  m_frame = dynamic_cast<CMainFrame*>(m_app->m_pMainWnd);
  ASSERT_NE(m_frame, nullptr);
  mfctest::Pump(50);
}

void MainFrameTest::Stop() {
  if (!m_app) return;
  // The sample case is the source tree's own: closing never saves a test's changes into it.
  // A test may have closed the window already (m_frame then dangles); the application knows.
  if (auto* frame = dynamic_cast<CMainFrame*>(m_app->m_pMainWnd)) {
    if (CDocument* doc = frame->GetActiveDocument()) doc->SetModifiedFlag(FALSE);
    frame->SendMessage(WM_CLOSE);
  }
  mfctest::Pump(20);
  m_frame = nullptr;
  m_app->ExitInstance();
  m_app.reset();
}

}  // namespace frametest
