#include "tests/app/mainwnd/main_frame_fixture.h"

#include <fstream>
#include <sstream>

#include "platform/io/private_profile.h"
#include "platform/text/encoding.h"
#include "tests/platform/mfc/toolkit.h"

namespace frametest {

namespace fs = std::filesystem;

std::wstring SamplePath() { return text::FromUtf8(VZ_SAMPLES_DIR "/Dorrin Vale Employment History Sample.kcxp"); }

namespace {

fs::path IniPath(const testing_support::UserFolders& home) { return home.Config() / "Brackwell/VKEP/Vuruzudo.INI"; }

}  // namespace

void MainFrameTest::SetUp() {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  const fs::path temp = m_home.Scratch().Native("temp");
  fs::create_directories(temp);
  m_home.Environment().Set("TEMP", temp.string());
  m_home.Environment().Set("TMPDIR", temp.string());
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
