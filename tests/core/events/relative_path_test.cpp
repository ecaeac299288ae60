// Relative paths between a document's folder and its linked files.
#include "core/events/relative_path.h"

#include <cwchar>

#include <gtest/gtest.h>

namespace {

// Both bases name the document itself, not its folder; the last part is dropped before paths are
// compared or joined.
constexpr const wchar_t* kWindowsBase = L"C:\\Cases\\Smith\\case.kcxp";
constexpr const wchar_t* kLinuxBase = L"/home/ann/Cases/Smith/case.kcxp";

// The output starts with a marker text, so a call that returned without writing would be noticed.
// An empty target is expected to give an empty result, not the marker.
std::wstring Relative(const wchar_t* base, const wchar_t* target) {
  CString out(L"untouched");
  MakeRelativePath(base, target, out);
  return out.GetString();
}

// The buffer is larger than any capacity passed in, so the capacity argument alone decides whether
// a result fits. The marker text shows when nothing was written.
std::wstring Absolute(const wchar_t* base, const wchar_t* relative, size_t capacity = 259) {
  wchar_t out[600] = L"untouched";
  MakeAbsolutePath(base, relative, out, capacity);
  return out;
}

TEST(RelativePath, TargetsRelativeToTheDocumentFolder) {
  struct Case {
    const wchar_t *base, *target, *expected;
  } cases[] = {
      {kWindowsBase, L"C:\\Cases\\Smith\\img\\a.png", L".\\img\\a.png"},
      {kWindowsBase, L"C:\\Cases\\Smith\\a.png", L".\\a.png"},
      {kWindowsBase, L"C:\\Cases\\Jones\\b.png", L"..\\Jones\\b.png"},
      {kWindowsBase, L"C:\\Other\\c.png", L"..\\..\\Other\\c.png"},
      {kWindowsBase, L"D:\\c.png", L"D:\\c.png"},
      {kWindowsBase, L"c:/CASES/smith/img/a.png", L".\\img\\a.png"},
      {L"C:\\CASES\\case.kcxp", L"c:\\cases\\x.png", L".\\x.png"},
      {kLinuxBase, L"/home/ann/Cases/Smith/img/a.png", L"./img/a.png"},
      {kLinuxBase, L"/home/ann/Cases/Jones/b.png", L"../Jones/b.png"},
      {kLinuxBase, L"/srv/c.png", L"/srv/c.png"},  // only the root in common
      {kLinuxBase, L"home/ann/Cases/Smith/a.png", L"home/ann/Cases/Smith/a.png"},  // one rooted, one not
      {L"case.kcxp", L"C:\\a.png", L"C:\\a.png"},                                 // a base without folder
      {kWindowsBase, L"", L""},
  };
  // The result climbs one step for each base folder that is not shared: C:\Other\c.png shares only
  // the drive with C:\Cases\Smith, hence two steps up and then Other\c.png. Windows paths match
  // without regard to case or slash direction. With no common start, or only the Linux root, the
  // target is returned as given.
  for (const Case& c : cases) EXPECT_EQ(Relative(c.base, c.target), c.expected) << c.target;
}

TEST(RelativePath, AbsolutePathsSeenFromTheDocumentFolder) {
  struct Case {
    const wchar_t *base, *relative, *expected;
  } cases[] = {
      {kWindowsBase, L".\\img\\a.png", L"C:\\Cases\\Smith\\img\\a.png"},
      {kWindowsBase, L"..\\Jones\\b.png", L"C:\\Cases\\Jones\\b.png"},
      {kWindowsBase, L"D:\\c.png", L"D:\\c.png"},
      {kWindowsBase, L"\\\\server\\share\\c.png", L"\\\\server\\share\\c.png"},
      {kWindowsBase, L".\\img\\..\\b.png", L"C:\\Cases\\Smith\\b.png"},
      {kWindowsBase, L"../Jones/./b.png", L"C:\\Cases\\Jones\\b.png"},  // dot steps with "/" as well
      {kWindowsBase, L"..\\..\\..\\..\\x.png", L"C:\\x.png"},          // never above the drive
      {L"\\\\server\\share\\case.kcxp", L".\\a.png", L"\\\\server\\share\\a.png"},
      {kLinuxBase, L".\\img\\a.png", L"/home/ann/Cases/Smith/img/a.png"},  // stored Windows form, Linux base
      {kLinuxBase, L"../../../../../../x.png", L"/x.png"},                 // never above the root
      {kLinuxBase, L"/srv/c.png", L"/srv/c.png"},
      // Left untouched: nothing given, a trailing separator, no room.
      {kWindowsBase, L"", L"untouched"},
      {kWindowsBase, L".\\img\\", L"untouched"},
  };
  // Absolute inputs pass through, others are joined to the base folder and their dot steps
  // resolved. The result takes the separator of the base. Four steps up from C:\Cases\Smith run
  // out of folders after two, and the rest are ignored.
  for (const Case& c : cases) EXPECT_EQ(Absolute(c.base, c.relative), c.expected) << c.relative;
  // The result has 20 characters, and the capacity counts the terminating zero. One short leaves
  // the buffer as it was instead of cutting the path.
  EXPECT_EQ(Absolute(kWindowsBase, L".\\a.png", 20), L"untouched");  // needs 21 with its zero
  EXPECT_EQ(Absolute(kWindowsBase, L".\\a.png", 21), L"C:\\Cases\\Smith\\a.png");
}

TEST(RelativePath, RoundTripsAndLongResults) {
  for (const wchar_t* target : {L"C:\\Cases\\Smith\\img\\a.png", L"C:\\Cases\\Jones\\b.png", L"C:\\x.png"}) {
    // The targets cover no step up, one step and two steps, as in ..\..\x.png.
    std::wstring relative = Relative(kWindowsBase, target);
    EXPECT_EQ(Absolute(kWindowsBase, relative.c_str()), target);
  }
  // A relative form past 519 characters is not made: the target stays absolute.
  std::wstring deep = L"C:\\Cases\\Smith\\" + std::wstring(520, L'd') + L"\\a.png";
  // The relative form would have 2 + 520 + 6 = 528 characters.
  EXPECT_EQ(Relative(kWindowsBase, deep.c_str()), deep);
}

}  // namespace
