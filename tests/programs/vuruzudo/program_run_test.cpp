// The program Vuruzudo run as a user starts it: an empty main frame titled with the application's
// title, its undo journal there while it runs, and a close by the window manager that exits 0 and
// leaves no journal behind; started on a document, its keys work before any click.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>

#include "tests/support/user_folders.h"
#include "tests/support/x_screen.h"

// After GoogleTest: the X headers define words such as None and Bool as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The first top-level window whose name holds the text; 0 when there is none.
Window FindWindowNamed(Display* display, Window parent, const std::string& text) {
  Window root, up, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    XTextProperty name{};
    if (XGetWMName(display, children[i], &name) && name.value) {
      if (std::strstr(reinterpret_cast<const char*>(name.value), text.c_str())) found = children[i];
      XFree(name.value);
    }
    if (!found) found = FindWindowNamed(display, children[i], text);
  }
  if (children) XFree(children);
  return found;
}

std::string WindowName(Display* display, Window window) {
  XTextProperty name{};
  if (!XGetWMName(display, window, &name) || !name.value) return {};
  std::string text(reinterpret_cast<const char*>(name.value));
  XFree(name.value);
  return text;
}

// What a window manager sends when the user closes the window.
void AskToClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

template <class Condition>
bool WaitFor(Condition done, std::chrono::seconds limit) {
  const auto deadline = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// The key with Control held, pressed and released as the keyboard does.
void PressWithControl(Display* display, KeySym key) {
  const KeyCode control = XKeysymToKeycode(display, XK_Control_L), code = XKeysymToKeycode(display, key);
  XTestFakeKeyEvent(display, control, True, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XTestFakeKeyEvent(display, control, False, CurrentTime);
  XFlush(display);
}

// The temporary folder the program's run takes, in the user folders' scratch folder.
fs::path UseOwnTemporaryFolder(testing_support::UserFolders& home) {
  const fs::path temp = home.Scratch().Native("temp");
  fs::create_directories(temp);
  home.Environment().Set("TEMP", temp.string());
  return temp;
}

TEST(ProgramRun, APlainStartShowsTheEmptyMainFrameAndAClosedWindowExitsZero) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "no display";
  testing_support::UserFolders home;
  const fs::path temp = UseOwnTemporaryFolder(home);
  const fs::path journal = temp / "Brackwell/VKEP/undoredo_0000.tlj";

  const pid_t program = fork();
  if (program == 0) {
    // In the sanitized tree: the libraries carry alike copies of the platform code, as the suites do.
    setenv("ASAN_OPTIONS", "detect_odr_violation=1:detect_leaks=0", 1);
    // No start screen: it is modal and would hold the frame's close; its own tests answer it.
    execl(VURUZUDO_PROGRAM, VURUZUDO_PROGRAM, "/nosplash", static_cast<char*>(nullptr));
    _exit(127);
  }
  Window frame = 0;
  const bool shown = WaitFor([&] { return (frame = FindWindowNamed(display, DefaultRootWindow(display), "Kestrane")) != 0; },
                             std::chrono::seconds(60));
  EXPECT_TRUE(shown);
  EXPECT_TRUE(WaitFor([&] { return fs::exists(journal); }, std::chrono::seconds(30)));
  if (shown) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the first paint
    EXPECT_NE(WindowName(display, frame).find("Kestrane"), std::string::npos);
    EXPECT_TRUE(testing_support::SaveScreen(display, (fs::path(VZ_TEST_OUTPUT_DIR) / "vuruzudo_program_run.png").string()));
    AskToClose(display, frame);
  } else {
    kill(program, SIGTERM);
  }
  int status = -1;
  if (!WaitFor([&] { return waitpid(program, &status, WNOHANG) == program; }, std::chrono::seconds(60))) {
    ADD_FAILURE() << "the program did not end";
    kill(program, SIGKILL);  // a window left behind would be seen by the next tests on this display
    waitpid(program, &status, 0);
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_FALSE(fs::exists(journal));
  XCloseDisplay(display);
}

// The opening's progress disables the frame for a while; its keys still work at once, no click first.
TEST(ProgramRun, SaveByItsKeyWorksRightAfterADocumentOpens) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "no display";
  testing_support::UserFolders home;
  UseOwnTemporaryFolder(home);
  const fs::path document = home.Scratch().Native("case.kcxp");
  fs::copy_file(std::string(VZ_SAMPLES_DIR) + "/Dorrin Vale Employment History Sample.kcxp", document);
  const auto before = fs::last_write_time(document) - std::chrono::hours(1);
  fs::last_write_time(document, before);

  const pid_t program = fork();
  if (program == 0) {
    setenv("ASAN_OPTIONS", "detect_odr_violation=1:detect_leaks=0", 1);
    execl(VURUZUDO_PROGRAM, VURUZUDO_PROGRAM, document.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Window frame = 0;
  const bool shown = WaitFor([&] { return (frame = FindWindowNamed(display, DefaultRootWindow(display), "case.kcxp")) != 0; },
                             std::chrono::seconds(60));
  EXPECT_TRUE(shown);
  bool saved = false;
  if (shown) {
    // Pressed until the save is seen: the window takes keys once it is up, not before.
    saved = WaitFor([&] {
      PressWithControl(display, XK_s);
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      return fs::last_write_time(document) != before;
    }, std::chrono::seconds(30));
    AskToClose(display, frame);
  } else {
    kill(program, SIGTERM);
  }
  EXPECT_TRUE(saved) << "Ctrl+S wrote the document";
  int status = -1;
  EXPECT_TRUE(WaitFor([&] { return waitpid(program, &status, WNOHANG) == program; }, std::chrono::seconds(60)));
  XCloseDisplay(display);
}

}  // namespace
