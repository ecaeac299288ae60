// The program started as the user starts it, in a home of the test's own, with its main window, its
// document and its journal; stopped when the test ends.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/mainwnd/main_frame.h"
#include "app/shell/yarnlog_app.h"
#include "app/shell/yarnlog_doc.h"
#include "platform/ui/message_box.h"
#include "tests/support/user_folders.h"

class COpenFileWizard;
class wxTimer;

namespace frametest {

// The sample case the run command opens.
std::wstring SamplePath();

class MainFrameTest : public testing::Test {
 protected:
  MainFrameTest();
  ~MainFrameTest() override;
  void SetUp() override;
  void TearDown() override;

  // The INI file's whole text, written before the start.
  void WriteIni(const std::string& text);
  std::string ReadIni() const;
  // The value of a key of section "WINDOW"; empty when the INI file has none.
  std::wstring WindowKey(const wchar_t* key) const;
  // A copy of the sample case in the test's home, for tests that change the document: closing asks to
  // save it, and the scripted answer may say yes.
  std::wstring SampleCopy();
  // Starts the program with the words as its command line; fails the test when it does not start.
  void Start(std::vector<std::wstring> words = {});
  // Closes the main window as the user does, without saving, and runs the shut-down.
  void Stop();

  // Each start screen that shows is answered by the script, on the real dialog, and counted; until a
  // test sets a script, it is closed with Escape, as a user who does not want it.
  void AnswerStartScreen(std::function<void(COpenFileWizard&)> answer) { m_startScreenAnswer = std::move(answer); }
  int StartScreensShown() const { return m_nStartScreensShown; }

  CMainFrame& Frame() { return *m_frame; }
  CYarnlogDoc* Doc() { return dynamic_cast<CYarnlogDoc*>(m_frame->GetActiveDocument()); }

  testing_support::UserFolders m_home;
  ui::ScriptedMessageBoxes m_boxes;
  std::unique_ptr<CYarnlogApp> m_app;
  CMainFrame* m_frame = nullptr;

 private:
  void WatchForStartScreen();

  std::function<void(COpenFileWizard&)> m_startScreenAnswer;
  std::unique_ptr<wxTimer> m_startScreenWatch;
  HWND m_answeredStartScreen = nullptr;
  int m_nStartScreensShown = 0;
};

}  // namespace frametest
