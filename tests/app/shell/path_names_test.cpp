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
  // A separator goes in only where the folder does not already end in one, and a closing backslash
  // counts as one. An empty folder adds none, so the result stays relative.
  for (const auto& j : joins) EXPECT_EQ(AppendPathComponent(j.folder, j.name), CString(j.joined)) << text::ToUtf8(j.joined);
  // Both closing slashes go before ".lnk" is added; otherwise the shortcut would be a file named
  // ".lnk" inside the folder.
  EXPECT_EQ(MakeShortcutName(L"/opt/vz/Themes//"), CString(L"/opt/vz/Themes.lnk"));
  // "x/.." cancels out before the name is cut off, and the folder keeps its closing slash.
  EXPECT_EQ(GetFileFolder(L"/cases/x/../case.kcxp"), CString(L"/cases/"));
  EXPECT_EQ(GetFileNameOnly(L"/cases/case.kcxp"), CString(L"case.kcxp"));
  EXPECT_EQ(GetEnvironmentString(L"VZ_NEVER_SET_VARIABLE"), CString());
}

TEST(PathNamesTest, FolderNameTitleAndExtensionAsWritten) {
  const struct {
    const wchar_t* path;
    const wchar_t* folder;
    const wchar_t* title;
    const wchar_t* extension;
    const wchar_t* asKcxp;
  } cases[] = {
      {L"/cases/report.txt", L"/cases/", L"report", L".txt", L"/cases/report.kcxp"},
      {L"C:\\Cases\\case.kcx", L"C:\\Cases\\", L"case", L".kcx", L"C:\\Cases\\case.kcxp"},
      {L"relative/a.b/name", L"relative/a.b/", L"name", L"", L"relative/a.b/name.kcxp"},
      {L"/home/.profile", L"/home/", L".profile", L"", L"/home/.profile.kcxp"},
      {L"plain.tar.gz", L"", L"plain.tar", L".gz", L"plain.tar.kcxp"},
  };
  // The extension starts at the last dot of the file name alone: the dot in "a.b/" is ignored,
  // "plain.tar.gz" loses only ".gz", and the leading dot of ".profile" belongs to the title.
  for (const auto& c : cases) {
    const std::string shown = text::ToUtf8(c.path);
    EXPECT_EQ(GetPathFolder(c.path), CString(c.folder)) << shown;
    EXPECT_EQ(GetPathTitle(c.path), CString(c.title)) << shown;
    EXPECT_EQ(GetPathFileName(c.path), CString(c.title) + c.extension) << shown;
    EXPECT_EQ(GetPathExtension(c.path), CString(c.extension)) << shown;
    EXPECT_EQ(ReplacePathExtension(c.path, L"kcxp"), CString(c.asKcxp)) << shown;
  }
  // The new extension may come with or without its dot, and an empty one removes the old dot too.
  EXPECT_EQ(ReplacePathExtension(L"/a/b.txt", L".csv"), CString(L"/a/b.csv"));
  EXPECT_EQ(ReplacePathExtension(L"/a/b.txt", L""), CString(L"/a/b"));
}

}  // namespace
