// String tables by module: a module's own strings come first, then the other tables in the order they came.
#include "platform/ui/string_table.h"

#include <gtest/gtest.h>

namespace {

TEST(StringTables, TheAskingModuleIsSearchedFirstThenTheOthersInOrder) {
  ui::ScriptedStrings library({{129, L"library 129"}, {150, L"library 150"}});
  ui::ScriptedStrings host({{129, L"host 129"}, {200, L"host 200"}});
  ui::ScriptedStrings later({{200, L"later 200"}, {300, L"later 300"}});
  struct Case {
    HINSTANCE module;
    UINT id;
    const wchar_t* expected;  // null: not found
  } cases[] = {
      {library.Module(), 129, L"library 129"},  // the host's string of the same id does not hide it
      {host.Module(), 129, L"host 129"},
      {library.Module(), 200, L"host 200"},     // not its own: the first table registered that has it
      {later.Module(), 200, L"later 200"},
      {host.Module(), 300, L"later 300"},
      {host.Module(), 999, nullptr},
      {nullptr, 150, L"library 150"},           // an unknown module still reaches every table
  };
  for (const Case& c : cases) {
    std::wstring text = L"stale";
    EXPECT_EQ(ui::LoadString(c.module, c.id, text), c.expected != nullptr) << c.id;
    EXPECT_EQ(text, c.expected ? c.expected : L"") << c.id;
    EXPECT_EQ(ui::LoadStringText(c.module, c.id), CString(c.expected ? c.expected : L""));
  }
}

TEST(StringTables, AGoneTableIsNoLongerSearchedAndARegisteredOneReplacesTheOld) {
  std::wstring text;
  {
    ui::ScriptedStrings host({{7, L"host"}});
    ui::StringTable replacement{{7, L"replacement"}};
    ui::RegisterStrings(host.Module(), &replacement);
    EXPECT_TRUE(ui::LoadString(nullptr, 7, text));
    EXPECT_EQ(text, L"replacement");
  }
  EXPECT_FALSE(ui::LoadString(nullptr, 7, text));
}

}  // namespace
