// Joining and splitting the program's paths.
#include "app/shell/path_names.h"

#include <gtest/gtest.h>

#include "platform/text/encoding.h"

namespace {

TEST(PathNamesTest, JoiningAndSplitting) {
  const struct {
    const wchar_t* folder;
    const wchar_t* name;
    const wchar_t* joined;
  } joins[] = {
      {L"/tmp/work", L"a.txt", L"/tmp/work/a.txt"},
      {L"/tmp/work/", L"a.txt", L"/tmp/work/a.txt"},
      {L"C:\\work\\", L"a.txt", L"C:\\work\\a.txt"},
      {L"", L"a.txt", L"a.txt"},
  };
  for (const auto& j : joins) EXPECT_EQ(AppendPathComponent(j.folder, j.name), CString(j.joined)) << text::ToUtf8(j.joined);
  EXPECT_EQ(MakeShortcutName(L"/opt/vz/Themes//"), CString(L"/opt/vz/Themes.lnk"));
  EXPECT_EQ(GetFileFolder(L"/cases/x/../case.kcxp"), CString(L"/cases/"));
  EXPECT_EQ(GetFileNameOnly(L"/cases/case.kcxp"), CString(L"case.kcxp"));
  EXPECT_EQ(GetEnvironmentString(L"VZ_NEVER_SET_VARIABLE"), CString());
}

}  // namespace
