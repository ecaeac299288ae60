// The real update checker as a user meets it: started with its ten switches on a display of its own
// against the tests' server, its three dialogs answered by clicks, ending with 0 and the swapper started.
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/reference.h"
#include "tests/support/user_folders.h"
#include "tests/tools/patchwarden/patchwarden_bench.h"
#include "tests/support/x_screen.h"  // last: the X headers define words such as None and Bool as macros

namespace {

namespace fs = std::filesystem;

// The X server's test extension, bound at run time (the toolkit's own dependency ships it).
struct PointerInput {
  using Motion = int (*)(Display*, int, int, int, unsigned long);
  using Button = int (*)(Display*, unsigned, int, unsigned long);
  void* library = ::dlopen("libXtst.so.6", RTLD_NOW);
  Motion motion = library ? reinterpret_cast<Motion>(::dlsym(library, "XTestFakeMotionEvent")) : nullptr;
  Button button = library ? reinterpret_cast<Button>(::dlsym(library, "XTestFakeButtonEvent")) : nullptr;

  bool Ready() const { return motion && button; }
  void Click(Display* display, int x, int y) const {
    motion(display, -1, x - 4, y - 4, 0);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    motion(display, -1, x, y, 0);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    button(display, 1, True, 0);
    button(display, 1, False, 0);
    XSync(display, False);
  }
};

// The shown top-level window of that name whose height is not notHeight (a dialog that took another's
// place under the same name); 0 when there is none.
Window DialogNamed(Display* display, const char* name, XWindowAttributes& where, int notHeight = 0) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    XTextProperty title{};
    if (!XGetWMName(display, children[i], &title) || !title.value) continue;
    XWindowAttributes attributes{};
    if (std::strcmp(reinterpret_cast<const char*>(title.value), name) == 0 &&
        XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
        attributes.height != notHeight) {
      found = children[i];
      where = attributes;
    }
    XFree(title.value);
  }
  if (children) XFree(children);
  return found;
}

template <class Condition>
bool WaitUntil(Condition done, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

TEST(PatchwardenProgramTest, ThreeClicksDownloadTheUpdateAndStartTheSwapper) {
  Display* display = XOpenDisplay(nullptr);
  const PointerInput input;
  if (!display || !input.Ready()) GTEST_SKIP() << "no display to click on";
  testing_support::UserFolders home;
  const fs::path root = home.Scratch().path(), program = root / "prog", temp = root / "temp";
  fs::create_directories(program);
  fs::create_directories(temp);
  fs::copy_file(PATCHWARDEN_PROGRAM, program / "patchwarden");
  const fs::path recorded = root / "swapper.txt";
  std::ofstream(program / "KCXProupdater") << "#!/bin/sh\necho \"$@\" > '" << recorded.string() << "'\n";
  fs::permissions(program / "KCXProupdater", fs::perms::owner_all);
  patchwarden_testing::SigningKey key;
  key.WritePublic((program / "update_signing.pub").string());
  patchwarden_testing::LocalHttpServer server;
  // The copied program's own version, 1.0.0, is the installed one.
  const std::string revisions =
      "[1]\nFILE=bin/app.so\nRENAME=app.so\nVERSION=1.1.0\nSIZE=1\n"
      "SHA256=3e251d279782d6b3aff8badc87bbb7c56ab11550d8441c03ae951d1c9d759274\n";
  server.Put("/auto/revs.txt", {200, revisions, "", false});
  server.Put("/auto/revs.txt.sig", {200, key.Sign(revisions), "", false});
  server.Put("/auto/bin/app.so", {200, "new app", "", false});

  const pid_t child = ::fork();
  if (child == 0) {
    setenv("ASAN_OPTIONS", "detect_odr_violation=1:detect_leaks=0", 1);
    const std::string self = (program / "patchwarden").string();
    const std::string address = server.Address(), folder = temp.string();
    execl(self.c_str(), self.c_str(), "/product", "Kestrane", "/app", self.c_str(), "/server", address.c_str(),
          "/serverpath", "auto", "/revs", "revs.txt", "/temp", folder.c_str(), "/flipper", "KCXProupdater",
          "/whatsnew", "https://example.invalid/news", static_cast<char*>(nullptr));
    _exit(127);
  }
  XWindowAttributes first{};
  ASSERT_TRUE(WaitUntil([&] { return DialogNamed(display, "Check for Updates", first) != 0; }, std::chrono::seconds(60)));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the first paint
  const std::unique_ptr<gdi::ImageTarget> shown = testing_support::ScreenPicture(display, first.x, first.y, first.width, first.height);
  ASSERT_NE(shown, nullptr);
  EXPECT_LT(testing_support::DifferenceFromReference(*shown, "first_dialog.png", "patchwarden"), 0.02);
  // Check for Updates, then Update Now, stand at the same place of the same dialog; OK of the
  // confirmation, which is a dialog of another size, left of its Cancel.
  const int buttonX = first.x + first.width * 205 / 393, buttonY = first.y + first.height * 214 / 237;
  input.Click(display, buttonX, buttonY);
  ASSERT_TRUE(WaitUntil([&] { return server.Paths().size() >= 2; }, std::chrono::seconds(30)));
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  input.Click(display, buttonX, buttonY);
  XWindowAttributes confirm{};
  ASSERT_TRUE(WaitUntil([&] { return DialogNamed(display, "Check for Updates", confirm, first.height) != 0; },
                        std::chrono::seconds(30)));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  input.Click(display, confirm.x + confirm.width * 234 / 393, confirm.y + confirm.height * 204 / 228);
  int status = -1;
  ASSERT_TRUE(WaitUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; }, std::chrono::seconds(60)));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(WaitUntil([&] { return fs::exists(recorded) && fs::file_size(recorded) > 0; }, std::chrono::seconds(10)));
  std::ifstream in(recorded);
  std::string arguments;
  std::getline(in, arguments);
  char waitFor[16];
  std::snprintf(waitFor, sizeof waitFor, "/H%08X", static_cast<unsigned>(child));
  EXPECT_EQ(arguments, (temp / "FLIPS.TXT").string() + " " + waitFor);
  XCloseDisplay(display);
}

}  // namespace
