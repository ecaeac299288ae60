// The library's exports on its process-wide state, bound by name from the loaded library as a host
// binds them.
#include <dlfcn.h>

#include <array>
#include <numeric>

#include <gtest/gtest.h>

#include "platform/win/types.h"

namespace {

// The library's exports, looked up once for the process.
struct Exports {
  // Runs once, on the first call of Library(). If the load fails, every pointer keeps the null of
  // its member initializer, and SetUp stops each test on that. The module handle is never closed,
  // so the bound pointers stay usable until the process ends.
  Exports() {
    void* module = dlopen(HUECHOOSER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!module) return;
    // Taking the pointer by reference lets decltype supply the exact type to cast to. dlsym knows
    // names only, so nothing checks a signature: each member's declared type has to match the
    // library's export, or the call goes wrong at run time.
    auto bind = [module](auto& fn, const char* name) { fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(module, name)); };
    bind(DoModal, "DoModal");
    bind(GetCurrentlySelectedColor, "GetCurrentlySelectedColor");
    bind(SetCurrentlySelectedColor, "SetCurrentlySelectedColor");
    bind(GetThemeColors, "GetThemeColors");
    bind(SetThemeColors, "SetThemeColors");
    bind(SetDefaultThemeColors, "SetDefaultThemeColors");
    bind(GetCustomColors, "GetCustomColors");
    bind(SetCustomColors, "SetCustomColors");
    bind(InitCustomColors, "InitCustomColors");
    bind(ShowCustomColors, "ShowCustomColors");
    bind(ShowWindowExpanded, "ShowWindowExpanded");
    bind(ShowHSV, "ShowHSV");
  }
  int (*DoModal)() = nullptr;
  COLORREF (*GetCurrentlySelectedColor)() = nullptr;
  int (*SetCurrentlySelectedColor)(COLORREF, bool) = nullptr;
  int (*GetThemeColors)(COLORREF*, int*) = nullptr;
  int (*SetThemeColors)(const COLORREF*, int) = nullptr;
  int (*SetDefaultThemeColors)(const COLORREF*, int) = nullptr;
  int (*GetCustomColors)(COLORREF*, int*) = nullptr;
  int (*SetCustomColors)(const COLORREF*, int) = nullptr;
  bool (*InitCustomColors)(COLORREF*, int) = nullptr;
  bool (*ShowCustomColors)(bool) = nullptr;
  bool (*ShowWindowExpanded)(bool) = nullptr;
  bool (*ShowHSV)(bool) = nullptr;
};

const Exports& Library() {
  // One load serves all the tests, so the library's state carries over from one test to the next.
  // Each test therefore stores the values it later reads back.
  static const Exports exports;
  return exports;
}

// 1, 2, 3, ... so that every copied colour is told apart.
template <size_t N>
std::array<COLORREF, N> Numbered(COLORREF first = 1) {
  std::array<COLORREF, N> colours{};
  // Numbered<3>(7) gives 7, 8, 9.
  std::iota(colours.begin(), colours.end(), first);
  return colours;
}

class HuechooserExports : public ::testing::Test {
 protected:
  // A failed load leaves this pointer null. The fatal assertion then keeps the test body from
  // calling through it, and dlerror() supplies the loader's reason.
  void SetUp() override { ASSERT_NE(Library().ShowHSV, nullptr) << dlerror(); }
  const Exports& lib = Library();
};

TEST_F(HuechooserExports, CountsAreCutToTheListsAndNegativeCountsKeepNothing) {
  const auto given = Numbered<30>();
  // The theme list holds 12 and the custom list 24, so a count of 20 keeps 12 theme colours and 30
  // keeps 24 custom ones.
  const struct {
    int count, kept;
    bool custom;
  } rows[] = {{20, 12, false}, {12, 12, false}, {5, 5, false}, {0, 0, false}, {-5, 0, false},
              {30, 24, true},  {24, 24, true},  {7, 7, true},  {-5, 0, true}};
  for (const auto& row : rows) {
    std::array<COLORREF, 24> out{};
    // The filler lies outside the given values 1 to 30, so a slot the getter did not write can be
    // recognised.
    out.fill(0xABCDEF);
    // No row expects 99, so the getter has to write the count even when it is 0.
    int count = 99;
    if (row.custom) {
      EXPECT_EQ(lib.SetCustomColors(given.data(), row.count), 0);
      EXPECT_EQ(lib.GetCustomColors(out.data(), &count), 0);
    } else {
      EXPECT_EQ(lib.SetThemeColors(given.data(), row.count), 0);
      EXPECT_EQ(lib.GetThemeColors(out.data(), &count), 0);
    }
    EXPECT_EQ(count, row.kept) << row.count << (row.custom ? " custom" : " theme");
    // All 24 slots are checked for theme rows too, which would show a getter writing past its 12.
    for (int i = 0; i < 24; ++i)
      EXPECT_EQ(out[i], i < row.kept ? given[i] : COLORREF(0xABCDEF)) << row.count << " slot " << i;
  }
}

TEST_F(HuechooserExports, InitCustomColorsWritesTheStandardPaletteIntoExactlyTwentyFour) {
  std::array<COLORREF, 24> colours{};
  colours.fill(0x123456);
  EXPECT_FALSE(lib.InitCustomColors(colours.data(), 12));
  EXPECT_FALSE(lib.InitCustomColors(colours.data(), 25));
  for (const COLORREF c : colours) EXPECT_EQ(c, COLORREF(0x123456));

  // The values 100 to 123 differ from the palette, so an overwritten custom list would show.
  const auto mine = Numbered<24>(100);
  lib.SetCustomColors(mine.data(), 24);
  EXPECT_TRUE(lib.InitCustomColors(colours.data(), 24));
  // A COLORREF holds red in its lowest byte: 0x0000FF is pure red and 0x4080FF is RGB(255, 128,
  // 64).
  const std::array<COLORREF, 24> palette{0x000000, 0x000080, 0x004080, 0x404000, 0x804000, 0x800000,
                                         0x808080, 0x4080FF, 0x008080, 0x008000, 0x808000, 0x800080,
                                         0xC0C0C0, 0x0000FF, 0x80FFFF, 0x80FF00, 0xFF8000, 0xFF8080,
                                         0xFFFFFF, 0x8000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000};
  EXPECT_EQ(colours, palette);
  std::array<COLORREF, 24> stored{};
  int count = 0;
  lib.GetCustomColors(stored.data(), &count);
  EXPECT_EQ(count, 24);
  EXPECT_EQ(stored, mine) << "the library's own custom colours are not touched";
}

TEST_F(HuechooserExports, FlagsAnswerWhatTheyStoredAndTheColourKeepsItsValue) {
  for (const bool on : {true, false}) {
    EXPECT_EQ(lib.ShowCustomColors(on), on);
    EXPECT_EQ(lib.ShowWindowExpanded(on), on);
    EXPECT_EQ(lib.ShowHSV(on), on);
  }
  EXPECT_EQ(lib.SetCurrentlySelectedColor(0x00C0FFEE, true), 0);
  EXPECT_EQ(lib.GetCurrentlySelectedColor(), COLORREF(0x00C0FFEE));
}

// Without an interface toolkit in the process no dialog can be made: -1, and nothing changes.
TEST_F(HuechooserExports, DoModalWithoutADialogAnswersMinusOneAndKeepsTheState) {
  const auto theme = Numbered<3>(7);
  lib.SetThemeColors(theme.data(), 3);
  // Empties whatever an earlier test left in the shared custom list.
  lib.SetCustomColors(nullptr, 0);
  lib.SetCurrentlySelectedColor(0x112233, false);
  EXPECT_EQ(lib.DoModal(), -1);
  std::array<COLORREF, 12> out{};
  int count = 0;
  lib.GetThemeColors(out.data(), &count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(out[2], COLORREF(9));
  // Twelve slots are enough here only because the custom list was emptied above. count still holds
  // 3 from the theme read, so the 0 must come from this call.
  lib.GetCustomColors(out.data(), &count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(lib.GetCurrentlySelectedColor(), COLORREF(0x112233));
}

}  // namespace
