// The start-up command line: which words are switches, what each switch holds and what "file" names.
#include "app/shell/kcx_command_line.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"

namespace {

TEST(KcxCommandLineTest, SwitchesAndTheFileAgainstTheSwitchMap) {
  struct Case {
    std::vector<std::wstring> words;
    std::map<std::wstring, std::wstring> options;  // every switch that is given, with its value
  };
  const Case cases[] = {
      // A plain word after a switch is that switch's value, not the file.
      {{L"/chart", L"/home/x/case.kcxp"}, {{L"chart", L"/home/x/case.kcxp"}}},
      {{L"/chart", L"/publish", L"/tmp/out.pdf"}, {{L"chart", L"TRUE"}, {L"publish", L"/tmp/out.pdf"}}},
      {{L"first.kcxp", L"second.kcxp"}, {{L"file", L"second.kcxp"}}},  // the second replaces the first
      {{L"/CHART", L"3"}, {{L"chart", L"3"}}},                          // capitals are lower-cased
      {{L"/NOSPLASH"}, {{L"nosplash", L"TRUE"}}},
      {{L"/home/x/case.kcxp"}, {{L"file", L"/home/x/case.kcxp"}}},  // an absolute path is no switch
      {{L"/home/x/case.kcxp", L"/publish"}, {{L"file", L"/home/x/case.kcxp"}, {L"publish", L"TRUE"}}},
      {{L"/import", L"/tmp/events.csv", L"/NoLogo"}, {{L"import", L"/tmp/events.csv"}, {L"nologo", L"TRUE"}}},
      {{L"/file", L"a.kcxp", L"/chart", L"u", L"Budget"}, {{L"file", L"Budget"}, {L"chart", L"u"}}},
  };
  const wchar_t* names[] = {L"present", L"file", L"import", L"chart", L"publish", L"nosplash", L"nologo"};
  for (const Case& c : cases) {
    CWinApp app(L"Command line");
    app.SetArguments(c.words);
    KcxCommandLine commands;
    app.ParseCommandLine(commands);
    std::string label;
    for (const std::wstring& word : c.words) label += text::ToUtf8(word) + " ";
    for (const wchar_t* name : names) {
      CString value;
      const auto expected = c.options.find(name);
      EXPECT_EQ(commands.GetOption(name, value) != FALSE, expected != c.options.end()) << label << text::ToUtf8(name);
      if (expected != c.options.end()) {
        EXPECT_EQ(value.str(), expected->second) << label << text::ToUtf8(name);
      }
    }
  }
}

TEST(KcxCommandLineTest, LookupsAreExactAndOnlyTheSevenNamesAreSwitches) {
  KcxCommandLine commands;
  EXPECT_TRUE(commands.IsSwitchName(L"PRESENT"));
  EXPECT_TRUE(commands.IsSwitchName(L"nologo"));
  EXPECT_FALSE(commands.IsSwitchName(L"home/x/case.kcxp"));
  EXPECT_FALSE(commands.IsSwitchName(L"print"));
  commands.ParseParam(L"NOSPLASH", TRUE, TRUE);
  EXPECT_TRUE(commands.HasOption(L"nosplash"));
  EXPECT_FALSE(commands.HasOption(L"NOSPLASH"));
}

}  // namespace
