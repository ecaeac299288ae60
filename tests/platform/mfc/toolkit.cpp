// Starting the toolkit once, pumping its events, screenshots and the demonstration run.
#include "tests/platform/mfc/toolkit.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/stopwatch.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/pixels.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/text/encoding.h"

namespace mfctest {
namespace {

bool g_ready = false;
wxEventLoop* g_loop = nullptr;

class ToolkitEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test_platform_mfc";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp);
    g_ready = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    if (!g_ready) return;
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& cond, const wxString&) {
      ADD_FAILURE() << "toolkit check failed at " << file.utf8_string() << ":" << line << ": " << cond.utf8_string();
    });
    g_loop = new wxEventLoop;
    wxEventLoopBase::SetActive(g_loop);
  }
  void TearDown() override {
    if (!g_ready) return;
    Pump(20);
    wxEventLoopBase::SetActive(nullptr);
    delete g_loop;
    wxEntryCleanup();
  }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

// Read from the X server on a connection of its own: the toolkit's screen context keeps showing what it
// read first once a window has been painted again, so a later picture in the same process would be stale.
wxImage ReadScreen(int left, int top, int width, int height) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return {};
  wxImage picture;
  if (XImage* image = XGetImage(display, DefaultRootWindow(display), left, top, width, height, AllPlanes, ZPixmap)) {
    picture.Create(width, height);
    unsigned char* rgb = picture.GetData();
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        *rgb++ = (pixel >> 16) & 0xFF;
        *rgb++ = (pixel >> 8) & 0xFF;
        *rgb++ = pixel & 0xFF;
      }
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return picture;
}

wxImage ReadWholeScreen() {
  const wxSize size = wxGetDisplaySize();
  return ReadScreen(0, 0, size.x, size.y);
}

}  // namespace

bool ToolkitReady() { return g_ready; }

void Pump(int milliseconds) {
  if (!g_ready) return;
  wxStopWatch clock;
  do {
    // Inside a modal wait its own loop is the active one.
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    while (loop->Pending()) loop->Dispatch();
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    wxMilliSleep(5);
  } while (clock.Time() < milliseconds);
}

COLORREF ScreenPixel(const CWnd& wnd, CPoint p) {
  wnd.ClientToScreen(&p);
  const wxImage pixel = ReadScreen(p.x, p.y, 1, 1);
  if (!pixel.IsOk()) return 0xFFFFFFFF;  // unread
  return RGB(pixel.GetRed(0, 0), pixel.GetGreen(0, 0), pixel.GetBlue(0, 0));
}

std::shared_ptr<gdi::ImageTarget> ClientPicture(const CWnd& wnd, const CRect& part) {
  CPoint origin = part.TopLeft();
  wnd.ClientToScreen(&origin);
  const wxImage shown = ReadScreen(origin.x, origin.y, part.Width(), part.Height());
  auto picture = std::make_shared<gdi::ImageTarget>(part.Width(), part.Height());
  CDC dc;
  dc.CreateOnTarget(picture);
  for (int y = 0; shown.IsOk() && y < part.Height(); ++y)
    for (int x = 0; x < part.Width(); ++x) ::SetPixel(dc, x, y, RGB(shown.GetRed(x, y), shown.GetGreen(x, y), shown.GetBlue(x, y)));
  return picture;
}

std::string OutputPath(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(VZ_TEST_OUTPUT_DIR) / "platform_mfc";
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

wxImage ScreenImage() { return ReadWholeScreen(); }

std::string Screenshot(const std::string& name) {
  Pump(100);
  const std::string path = OutputPath(name);
  // Saved as a bitmap: the toolkit's own PNG writer needs no image handler installed.
  wxBitmap(ReadWholeScreen()).SaveFile(path, wxBITMAP_TYPE_PNG);
  return path;
}

DemoRun::DemoRun(std::vector<std::wstring> words) : m_app(std::make_unique<demo::CDemoApp>()) {
  // ctest runs suites and shards side by side: a profile for each process, emptied at each start, keeps
  // one case's recent files and settings from another's.
  m_ini = OutputPath("demo-" + std::to_string(getpid()) + ".INI");
  std::filesystem::remove(m_ini);
  m_app->m_pszProfileName = CString(text::FromUtf8(m_ini));
  m_app->SetArguments(std::move(words));
}

BOOL DemoRun::Start() {
  m_bStarted = true;
  const BOOL started = m_app->InitInstance();
  Pump(50);
  return started;
}

DemoRun::~DemoRun() {
  if (!m_bStarted) return;
  if (CWnd* main = m_app->m_pMainWnd; main && main->m_hWnd) main->DestroyWindow();
  Pump(20);
  m_app->ExitInstance();
  std::filesystem::remove(m_ini);
}

demo::CDemoFrame* DemoRun::Frame() const { return dynamic_cast<demo::CDemoFrame*>(m_app->m_pMainWnd); }

demo::CDemoDoc* DemoRun::Doc() const {
  demo::CDemoFrame* frame = Frame();
  return frame ? dynamic_cast<demo::CDemoDoc*>(frame->GetActiveDocument()) : nullptr;
}

void DemoRun::Command(UINT id) {
  if (demo::CDemoFrame* frame = Frame()) frame->SendMessage(WM_COMMAND, id, 0);
}

}  // namespace mfctest
