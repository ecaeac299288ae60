// Resources by module: found by type and by number or name in their own module only.
#include "platform/res/resources.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Bytes(std::span<const uint8_t> span) { return {span.begin(), span.end()}; }

TEST(Resources, FoundByNumberOrNameInTheirOwnModuleOnly) {
  res::ScriptedResources library, host;
  library.Add(RT_RCDATA, 112u, {1, 2, 3});
  library.Add(RT_RCDATA, std::wstring(L"LOGO"), {4});
  host.Add(RT_RCDATA, 113u, {5});
  struct Case {
    HMODULE module;
    const wchar_t* name;
    UINT type;
    std::vector<uint8_t> expected;
  } cases[] = {
      {library.Module(), MAKEINTRESOURCEW(112), RT_RCDATA, {1, 2, 3}},
      {library.Module(), L"LOGO", RT_RCDATA, {4}},
      {library.Module(), L"logo", RT_RCDATA, {}},               // names are exact
      {library.Module(), MAKEINTRESOURCEW(112), RT_RCDATA + 1, {}},
      {library.Module(), MAKEINTRESOURCEW(113), RT_RCDATA, {}},  // the host's is not the library's
      {host.Module(), MAKEINTRESOURCEW(113), RT_RCDATA, {5}},
      {nullptr, MAKEINTRESOURCEW(112), RT_RCDATA, {}},
      {library.Module(), nullptr, RT_RCDATA, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Bytes(res::FindResourceData(c.module, c.name, c.type)), c.expected);
  EXPECT_TRUE(IS_INTRESOURCE(MAKEINTRESOURCEW(0xFFFF)));
  EXPECT_FALSE(IS_INTRESOURCE(L"LOGO"));
}

TEST(Resources, AModuleGoneTakesItsResourcesWithIt) {
  // Kept where the optimizer cannot follow it: the gone module's handle is only looked up, never read through.
  volatile uintptr_t module = 0;
  {
    res::ScriptedResources gone;
    gone.Add(RT_RCDATA, 1u, {9});
    module = reinterpret_cast<uintptr_t>(gone.Module());
    EXPECT_EQ(res::FindResourceData(gone.Module(), MAKEINTRESOURCEW(1), RT_RCDATA).size(), 1u);
  }
  EXPECT_TRUE(res::FindResourceData(reinterpret_cast<HMODULE>(module), MAKEINTRESOURCEW(1), RT_RCDATA).empty());
}

}  // namespace
