// Starting the interface toolkit for the suite, and stopping it after the last test.
#include "tests/platform/wxui/toolkit.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>


namespace wxuitest {
namespace {

bool g_ready = false;

class ToolkitEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test_platform_wxui";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp);
    g_ready = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
  }
  void TearDown() override {
    if (g_ready) wxEntryCleanup();
  }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

}  // namespace

bool ToolkitReady() { return g_ready; }

}  // namespace wxuitest
