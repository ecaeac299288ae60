// The interface toolkit for the framework's tests: started once for the suite, events pumped on demand,
// and the demonstration application made fresh for each test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/image.h>

#include "platform/gdi/image_target.h"
#include "tests/programs/appmodel/demo_app.h"
#include "tests/programs/appmodel/demo_doc.h"
#include "tests/programs/appmodel/demo_frame.h"
#include "tests/programs/appmodel/demo_views.h"

namespace mfctest {

// False without a display; the tests then skip.
bool ToolkitReady();
// Runs the toolkit's events (paints, timers, posted calls) for about the given time; also inside a
// modal wait.
void Pump(int milliseconds = 50);
// What the screen shows now.
wxImage ScreenImage();
// The screen as a PNG in the test output folder; answers its path.
std::string Screenshot(const std::string& name);
// The colour the screen shows at a point of the window's client area.
COLORREF ScreenPixel(const CWnd& wnd, CPoint p);
// A part of the window's client area as the screen shows it, as a picture to compare with a reference.
std::shared_ptr<gdi::ImageTarget> ClientPicture(const CWnd& wnd, const CRect& part);
// A file path in a fresh folder of the test output.
std::string OutputPath(const std::string& name);

// The demonstration application started with the words as its command line, its profile in the test
// output folder. Shut down (main window destroyed, ExitInstance) when the fixture ends.
class DemoRun {
 public:
  explicit DemoRun(std::vector<std::wstring> words = {});
  ~DemoRun();
  DemoRun(const DemoRun&) = delete;
  DemoRun& operator=(const DemoRun&) = delete;

  BOOL Start();
  demo::CDemoApp& App() { return *m_app; }
  demo::CDemoFrame* Frame() const;
  demo::CDemoDoc* Doc() const;
  // Sends the command as the menu does.
  void Command(UINT id);

 private:
  std::unique_ptr<demo::CDemoApp> m_app;
  std::string m_ini;  // the run's own profile
  bool m_bStarted = false;
};

}  // namespace mfctest
