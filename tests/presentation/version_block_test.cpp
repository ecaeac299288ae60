// The control file's version block, read with the utility library's version functions.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/presentation/showdeck_library.h"
#include "utility/version_info.h"

namespace {

std::wstring ShowdeckVersionString(const wchar_t* name) {
  wchar_t* text = nullptr;
  if (!GetVersionString(showdeck_tests::kShowdeckPath.c_str(), name, &text)) return L"<none>";
  std::wstring copy(text);
  std::free(text);
  return copy;
}

TEST(ShowdeckVersion, DescribesTheControlModuleAtItsOwnFileVersion) {
  EXPECT_EQ(ShowdeckVersionString(L"FileDescription"), L"KCXViewPresentation ActiveX Control Module");
  EXPECT_EQ(ShowdeckVersionString(L"FileVersion"), L"3, 2, 0, 8");
  // The product's version is the build's, as every deliverable's.
  DWORD major = 0, minor = 0, build = 0, revision = 0;
  EXPECT_EQ(GetProductVersion(showdeck_tests::kShowdeckPath.c_str(), &major, &minor, &build, &revision), 1);
  EXPECT_EQ(ShowdeckVersionString(L"ProductName"), L"Kestrane");
}

}  // namespace
