// PickColor against a scripted picker library: what it answers, what reaches the lent tables, what
// the picker is given, and the custom colours kept in the INI file.
#include "app/shell/pick_color.h"

#include <dlfcn.h>

#include <array>
#include <cwchar>
#include <string>

#include <gtest/gtest.h>

#include "platform/io/private_profile.h"
#include "platform/mfc/win_app.h"
#include "tests/app/shell/picker_stub/picker_stub.h"
#include "tests/support/scratch_folder.h"

namespace {

class PickColorTest : public testing::Test {
 protected:
  void SetUp() override {
    // The same library PickColor loads beside the program, so both see one state.
    m_library = dlopen(PICKER_STUB, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(m_library, nullptr) << dlerror();
    // The state is looked up in the loaded library by name; a copy linked into the test would be a
    // different object that PickColor's calls never touch.
    auto state = reinterpret_cast<PickerStub* (*)()>(dlsym(m_library, "PickerStubState"));
    ASSERT_NE(state, nullptr);
    m_stub = state();
    *m_stub = PickerStub();
    m_app.m_pszProfileName = m_folder.Wide("Vuruzudo.INI").c_str();
  }
  void TearDown() override {
    // The setters keep the bare pointer they are given, and the tests lend arrays from their own
    // stack, so both are withdrawn before another test can call PickColor.
    SetThemeColorTable(nullptr);
    SetDefaultThemeColorTable(nullptr);
    if (m_library) dlclose(m_library);
  }

  void* m_library = nullptr;
  PickerStub* m_stub = nullptr;
  CWinApp m_app{L"Pick colour test"};
  testing_support::ScratchFolder m_folder;
};

TEST_F(PickColorTest, OnlyAConfirmedOtherColourIsTakenAndTheLentThemeTableFollowsTheDialog) {
  const std::array<COLORREF, 12> edited{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  std::array<COLORREF, 12> theme{}, defaults{};
  theme.fill(0x111111);
  defaults.fill(0x222222);
  // Each setter returns the table lent before it, here none; the last two lines of the test use
  // this to get the same pointers back.
  EXPECT_EQ(SetThemeColorTable(theme.data()), nullptr);
  EXPECT_EQ(SetDefaultThemeColorTable(defaults.data()), nullptr);
  // The answer and the theme table are independent: OK on the unchanged colour 0x0000FF answers
  // false, yet the edited theme colours are still copied back. Only Cancel leaves both alone.
  const struct {
    const char* what;
    int result;
    COLORREF chosen;
    bool answer;
    COLORREF after;
    bool themeEdited;
  } cases[] = {
      {"OK on another colour", 1, 0x00FF00, true, 0x00FF00, true},
      {"OK on the same colour", 1, 0x0000FF, false, 0x0000FF, true},
      {"Cancel", 2, 0x00FF00, false, 0x0000FF, false},
  };
  for (const auto& c : cases) {
    *m_stub = PickerStub();
    m_stub->result = c.result;
    m_stub->chosen = c.chosen;
    m_stub->editTheme = true;
    m_stub->editedTheme = edited;
    theme.fill(0x111111);
    COLORREF colour = 0x0000FF;
    EXPECT_EQ(PickColor(colour), c.answer) << c.what;
    EXPECT_EQ(colour, c.after) << c.what;
    EXPECT_EQ(theme == edited, c.themeEdited) << c.what;
    // The stub is reset for each case, so this means one hand-over per dialog, whatever its
    // result.
    EXPECT_EQ(m_stub->themeSets, 1) << c.what;
    EXPECT_EQ(m_stub->defaultThemeSets, 1) << c.what;
    EXPECT_TRUE(m_stub->showCustom && m_stub->showHsv) << c.what;
  }
  EXPECT_EQ(defaults[0], COLORREF(0x222222)) << "the default table is only read";
  EXPECT_EQ(SetThemeColorTable(nullptr), theme.data());
  EXPECT_EQ(SetDefaultThemeColorTable(nullptr), defaults.data());
}

// Without a lent table the setters of the library must not be called at all, rather than called
// with null or zeros, while the choice of colour works as usual.
TEST_F(PickColorTest, WithNoTableLentNoneIsPassed) {
  m_stub->result = 1;
  m_stub->chosen = 0x123456;
  COLORREF colour = 0;
  EXPECT_TRUE(PickColor(colour));
  EXPECT_EQ(colour, COLORREF(0x123456));
  EXPECT_EQ(m_stub->themeSets, 0);
  EXPECT_EQ(m_stub->defaultThemeSets, 0);
}

TEST_F(PickColorTest, TheCustomColoursAreReadFromTheIniFileAndWrittenBackOnOk) {
  // The value is decimal despite its leading zeros: 00255 is 255, not octal 173. Keys that are
  // absent or empty take the library's defaults, 100 plus the index.
  m_folder.Put("Vuruzudo.INI", "[HUECHOOSERHELPER_CUSTOM_COLORS]\r\nCOLOR_03=00255\r\nCOLOR_07=\r\n");
  m_stub->result = 2;
  COLORREF colour = 0;
  EXPECT_FALSE(PickColor(colour));
  EXPECT_EQ(m_stub->custom[3], COLORREF(255));
  EXPECT_EQ(m_stub->custom[7], COLORREF(107)) << "an empty value gives the library's default";
  EXPECT_EQ(m_stub->custom[0], COLORREF(100));
  EXPECT_EQ(m_folder.Get("Vuruzudo.INI"), "[HUECHOOSERHELPER_CUSTOM_COLORS]\r\nCOLOR_03=00255\r\nCOLOR_07=\r\n")
      << "Cancel writes nothing";

  m_stub->result = 1;
  // Both the chosen colour and the current one are 0, so the answer is false, but the custom
  // colours are saved all the same: saving depends on OK, not on a changed colour.
  EXPECT_FALSE(PickColor(colour));
  for (int i = 0; i < 24; ++i) {
    wchar_t key[16], value[16];
    std::swprintf(key, 16, L"COLOR_%02d", i);
    // All 24 keys are written with eight digits, including those the file lacked: entry 3 turns
    // from 00255 into 00000255, and the empty entry 7 into 00000107.
    std::swprintf(value, 16, L"%08d", i == 3 ? 255 : 100 + i);
    EXPECT_EQ(io::ReadProfileValue(m_folder.Wide("Vuruzudo.INI"), L"HUECHOOSERHELPER_CUSTOM_COLORS", key), value) << i;
  }
  EXPECT_EQ(m_stub->dialogs, 2);
}

// A plain TEST, because the fixture would construct a CWinApp. With no application the caller's
// colour must stay as it was.
TEST(PickColorWithoutApplication, AnswersFalseAndShowsNothing) {
  COLORREF colour = 7;
  EXPECT_FALSE(PickColor(colour));
  EXPECT_EQ(colour, COLORREF(7));
}

}  // namespace
