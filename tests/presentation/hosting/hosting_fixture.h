// A host for the presentation control in the suite: a toolkit frame with a site for the control, the
// sample case copied to named paths, and the core library's start-up count read back.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "core/docio/library_entry.h"
#include "platform/com/ole_object.h"
#include "platform/ui/message_box.h"
#include "presentation/kcxview_presentation_ctrl.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/user_folders.h"

namespace hosting_test {

inline const std::string kSample = std::string(VZ_SAMPLES_DIR) + "/Dorrin Vale Employment History Sample.kcxp";

// The count of the core library's start-ups now.
inline int CoreStartUps() {
  const int count = StartUp(nullptr) - 1;
  ShutDown();
  return count;
}

class HostSite : public com::OleClientSite {
 public:
  HostSite(HWND window, const RECT& position) : m_window(window), m_position(position) {}
  HWND GetWindow() const override { return m_window; }
  RECT GetPositionRect() const override { return m_position; }

 private:
  HWND m_window;
  RECT m_position;
};

// A control as a host holds it: the object the factory made and the control inside it.
struct HeldControl {
  std::shared_ptr<com::Unknown> object;
  CKCXViewPresentationCtrl* control = nullptr;
};

class HostingTest : public testing::Test {
 protected:
  void TearDown() override {
    if (m_host) m_host->Destroy();
    mfctest::Pump(20);
  }

  static HeldControl MakeControl() {
    HeldControl held;
    held.object = CKCXViewPresentationCtrl::m_factory.CreateInstance();
    held.control = dynamic_cast<CKCXViewPresentationCtrl*>(held.object.get());
    return held;
  }
  // The host's toolkit frame, shown, once per test.
  HWND HostWindow() {
    if (!m_host) {
      m_host = new wxFrame(nullptr, wxID_ANY, "host", wxPoint(0, 0), wxSize(640, 480));
      m_host->Show();
      mfctest::Pump(100);
    }
    return HandleOf(m_host);
  }
  // A copy of the sample case at the name, its path.
  std::wstring CopyOfSample(const std::string& name) {
    std::filesystem::copy_file(kSample, m_files.Native(name), std::filesystem::copy_options::overwrite_existing);
    return m_files.Wide(name);
  }

  testing_support::UserFolders m_home;
  testing_support::ScratchFolder m_files;
  ui::ScriptedMessageBoxes m_boxes;
  wxFrame* m_host = nullptr;
};

}  // namespace hosting_test
