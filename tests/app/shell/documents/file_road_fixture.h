// A document on a private home and temporary folder, the sample case document, and a main window that
// notes the progress it is told.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "app/shell/progress.h"
#include "app/shell/temp_files.h"
#include "platform/mfc/wnd.h"
#include "platform/text/encoding.h"
#include "tests/app/shell/document_fixture.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/scratch_folder.h"

namespace doc_test {

inline const std::string kSample = std::string(VZ_SAMPLES_DIR) + "/Dorrin Vale Employment History Sample.kcxp";

inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A main window that is no frame: it notes the progress values and the start and end it is sent, and
// tells a test of each value.
class CProgressWindow : public CWnd {
 public:
  std::vector<float> m_values;
  std::vector<WPARAM> m_commands;
  int m_starts = 0;
  std::function<void(float)> m_onValue;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PROGRESS_SET && m_onValue) m_onValue(*reinterpret_cast<const float*>(wParam));
    if (message == WM_PROGRESS_START) ++m_starts;
    if (message == WM_COMMAND) m_commands.push_back(wParam);
    if (message == WM_PROGRESS_SET) m_values.push_back(*reinterpret_cast<const float*>(wParam));
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class FileRoadTest : public DocumentTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(m_files.path() / "temp");
    m_home.Environment().Set("TEMP", (m_files.path() / "temp").string());
    DocumentTest::SetUp();
  }
  void TearDown() override {
    m_app.m_pMainWnd = nullptr;
    if (m_host) m_host->Destroy();
    DocumentTest::TearDown();
  }

  // A copy of the sample case document in the test's folder.
  std::wstring CopyOfSample(const std::string& name) {
    std::filesystem::copy_file(kSample, m_files.Native(name));
    return m_files.Wide(name);
  }
  // Makes the progress window the main window; false without a display.
  bool WatchProgress() {
    if (!mfctest::ToolkitReady()) return false;
    m_host = new wxFrame(nullptr, wxID_ANY, "host");
    if (!m_progress.Create(nullptr, L"main", WS_CHILD, CRect(0, 0, 10, 10), CWnd::FromHandle(HandleOf(m_host)), 1)) {
      return false;
    }
    m_app.m_pMainWnd = &m_progress;
    return true;
  }
  bool HasHint(LPARAM hint) const {
    for (const auto& seen : m_view.m_hints) {
      if (seen.hint == hint) return true;
    }
    return false;
  }
  // The files of the temporary work folder whose names the backups and unpacks take.
  std::vector<std::string> WorkFiles() const {
    std::vector<std::string> names;
    const std::filesystem::path work = text::ToUtf8(GetTempWorkFolder().GetString());
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(work, error)) names.push_back(entry.path().filename());
    return names;
  }
  // Every box shown so far, one per line.
  std::wstring Boxes() const {
    std::wstring all;
    for (const auto& box : m_boxes.Shown()) all += box.text + L"\n";
    return all;
  }

  testing_support::ScratchFolder m_files;
  wxFrame* m_host = nullptr;
  CProgressWindow m_progress;
};

}  // namespace doc_test
