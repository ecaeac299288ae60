// Starting the toolkit once, pumping its events, screenshots and the demonstration run.
#include "tests/platform/mfc/toolkit.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/stopwatch.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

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

wxBitmap ScreenBitmap() {
  wxScreenDC screen;
  const wxSize size = screen.GetSize();
  wxBitmap picture(size.x, size.y);
  wxMemoryDC memory(picture);
  memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
  memory.SelectObject(wxNullBitmap);
  return picture;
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

// Read from the X server on a connection of its own: the toolkit's screen context keeps showing what it
// read first once a window has been painted again.
COLORREF ScreenPixel(const CWnd& wnd, CPoint p) {
  wnd.ClientToScreen(&p);
  constexpr COLORREF kUnread = 0xFFFFFFFF;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return kUnread;
  COLORREF colour = kUnread;
  if (XImage* image = XGetImage(display, DefaultRootWindow(display), p.x, p.y, 1, 1, AllPlanes, ZPixmap)) {
    const unsigned long pixel = XGetPixel(image, 0, 0);
    colour = RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return colour;
}

std::string OutputPath(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(VZ_TEST_OUTPUT_DIR) / "platform_mfc";
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

wxImage ScreenImage() { return ScreenBitmap().ConvertToImage(); }

std::string Screenshot(const std::string& name) {
  Pump(100);
  const std::string path = OutputPath(name);
  // Saved as a bitmap: the toolkit's own PNG writer needs no image handler installed.
  ScreenBitmap().SaveFile(path, wxBITMAP_TYPE_PNG);
  return path;
}

DemoRun::DemoRun(std::vector<std::wstring> words) : m_app(std::make_unique<demo::CDemoApp>()) {
  // ctest runs the suites' cases side by side, each in a process of its own: a profile of its own keeps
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
