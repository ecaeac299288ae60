// Which command lines run as the windowless publish job: "publish" with a value and a file to open or
// import; a "publish" without either starts as any windowed start.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/shell/yarnlog_app.h"
#include "tests/support/user_folders.h"

namespace {

TEST(PublishJobSwitch, OnlyAPublishPathWithAFileRunsWithoutAWindowUnattended) {
  testing_support::UserFolders home;
  struct Case {
    std::vector<std::wstring> words;
    bool job;
  } cases[] = {
      {{L"case.kcxp", L"/publish", L"out.png"}, true},
      {{L"/PUBLISH", L"out.png", L"/chart", L"2", L"case.kcxp"}, true},  // switch names in any case, any order
      {{L"/publish", L"out.png"}, false},                                // no file: ignored
      {{L"case.kcxp", L"/publish"}, true},  // a switch alone holds "TRUE", a file of no format: the job fails
      {{L"/import", L"events.csv", L"/publish", L"out.png"}, true},
      {{L"/import", L"events.csv"}, false},
      {{L"case.kcxp"}, false},
      {{}, false},
  };
  for (const Case& c : cases) {
    CYarnlogApp app;
    app.SetArguments(c.words);
    EXPECT_EQ(app.RunsWithoutWindow() != FALSE, c.job) << c.words.size() << " words";
    EXPECT_EQ(app.IsUnattended() != FALSE, c.job) << c.words.size() << " words";
  }
}

}  // namespace
