// The mail helper's command line: the words joined again, the owner's handle after "/w", and the path
// to the end with its blanks and quotes.
#include "tools/postrider/postrider_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/win_app.h"

namespace {

class CPostriderTestApp : public CWinApp {
 public:
  CPostriderTestApp() : CWinApp(L"Postrider") {}
};

TEST(PostriderCommandLineTest, TheHandleAndTheWholePathAreRead) {
  const struct {
    std::vector<std::wstring> words;
    std::uint64_t owner;
    std::wstring path;
  } cases[] = {
      {{L"/w1A2B", L"/home/u/my", L"file.pdf"}, 0x1A2B, L"/home/u/my file.pdf"},
      {{L"/w1A2B", L"/home/u/my file.pdf"}, 0x1A2B, L"/home/u/my file.pdf"},
      {{L"/wFFFFFFFFFFFFFFFF", L"a.pdf"}, 0xFFFFFFFFFFFFFFFFull, L"a.pdf"},
      {{L"/home/u/a.pdf"}, 0, L""},
      {{}, 0, L""},
      {{L"/w0", L"\"/home/u/quoted", L"name.pdf\""}, 0, L"\"/home/u/quoted name.pdf\""},
      {{L"/w10/home/u/b.pdf"}, 0x10, L"/home/u/b.pdf"},
  };
  for (const auto& c : cases) {
    CPostriderTestApp app;
    app.SetArguments(c.words);
    CPostriderCommandLine commandLine;
    app.ParseCommandLine(commandLine);
    commandLine.Finish();
    EXPECT_EQ(commandLine.m_owner, c.owner) << c.path;
    EXPECT_EQ(commandLine.m_path, c.path);
  }
}

}  // namespace
