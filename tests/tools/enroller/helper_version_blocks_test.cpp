// The helper programs' version blocks, read from their files with the utility library's functions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/text/encoding.h"
#include "utility/version_info.h"

namespace {

std::wstring HelperVersionString(const char* program, const wchar_t* name) {
  wchar_t* text = nullptr;
  if (!GetVersionString(text::FromUtf8(program).c_str(), name, &text)) return L"<none>";
  // Copied first, because the buffer belongs to this caller and is released with free on the next
  // line.
  std::wstring copy(text);
  std::free(text);
  return copy;
}

TEST(HelperVersionBlocks, DescribeEachProgramAtItsOwnFileVersion) {
  EXPECT_EQ(HelperVersionString(ENROLLER_PROGRAM, L"FileDescription"), L"Kestrane DLL Registration Application");
  EXPECT_EQ(HelperVersionString(ENROLLER_PROGRAM, L"FileVersion"), L"3, 2, 0, 8");
  EXPECT_EQ(HelperVersionString(POSTRIDER_PROGRAM, L"FileDescription"), L"Kestrane Mailer Helper Application");
  EXPECT_EQ(HelperVersionString(POSTRIDER_PROGRAM, L"FileVersion"), L"3, 0, 0, 0");
}

}  // namespace
