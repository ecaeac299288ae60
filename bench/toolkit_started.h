// The interface toolkit started once for a bench that drives windows; false without a display.
#pragma once

#include <wx/app.h>
#include <wx/init.h>

namespace bench_support {

inline bool ToolkitStarted() {
  static const bool started = [] {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp);
    return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
  }();
  return started;
}

}  // namespace bench_support
