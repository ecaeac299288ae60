// The dialog run over the picker's state: what it opens with and what only OK takes back, in-process
// and through the loaded library's exports on the host's toolkit.
#include <dlfcn.h>

#include <array>

#include <gtest/gtest.h>

#include "libs/huechooser/dialog/run_picker.h"
#include "libs/huechooser/picker_state.h"
#include "platform/ui/message_box.h"
#include "tests/libs/huechooser/dialog/picker_screen.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

using huechooser::RunPicker;

// The dialogs here block their caller, so a test arranges the click with WhenModal first and only
// then starts the dialog.
class PickerModal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  }
};

// What the shown "Colors" dialog holds, read through its windows whichever module made them.
struct Shown {
  std::wstring red;
  // Tells a missing dialog from one whose edit is empty, as the text is empty in both cases.
  bool found = false;
};

Shown ReadShownDialog() {
  Shown shown;
  wxWindow* dialog = pickertest::TopWindowTitled("Colors");
  if (!dialog) return shown;
  shown.found = true;
  shown.red = pickertest::EditText(dialog, 1039);
  return shown;
}

TEST_F(PickerModal, MissingColoursShowWhiteAndOnlyOkTakesBothListsBackWhole) {
  CHuechooserWrapper state;
  const std::array<COLORREF, 2> theme{0x0000FF, 0x00FF00};
  // Two of the twelve theme colours are given and no custom ones, so the rest of both lists must
  // be filled in by the dialog.
  state.SetThemeColors(theme.data(), 2);
  state.m_current = 0x00FF00;
  state.m_showCustom = true;
  // Cancel comes first and OK second, on the same state, so the second run opens on whatever the
  // cancelled one left.
  for (const int button : {IDCANCEL, IDOK}) {
    mfctest::WhenModal([&] {
      mfctest::Pump(50);
      EXPECT_TRUE(ReadShownDialog().found);
      EXPECT_TRUE(pickertest::ClickButton(pickertest::TopWindowTitled("Colors"), button));
    });
    EXPECT_EQ(RunPicker(state), button);
  }
  // The two colours have become a full list: slots 0 and 1 as given and the rest white. The custom
  // list goes from none to 24 in the same way.
  EXPECT_EQ(state.m_themeCount, 12);
  EXPECT_EQ(state.m_customCount, 24);
  EXPECT_EQ(state.m_theme[1], COLORREF(0x00FF00));
  EXPECT_EQ(state.m_theme[2], COLORREF(0xFFFFFF));
  EXPECT_EQ(state.m_custom[23], COLORREF(0xFFFFFF));
  // The colour is already in theme slot 1, so it is selected there and needs no custom slot.
  EXPECT_EQ(state.m_current, COLORREF(0x00FF00));
}

// The library's exports, bound from the loaded library; its dialog runs on this process's toolkit.
struct Exports {
  // When the library cannot be loaded, the pointers stay null. RTLD_NOW makes an unresolved symbol
  // fail here and not at a later call, and RTLD_LOCAL keeps the library's symbols from serving
  // others loaded afterwards.
  Exports() {
    module = dlopen(HUECHOOSER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!module) return;
    // The compiler cannot check these casts, so each type must match the library's export by hand.
    DoModal = reinterpret_cast<int (*)()>(dlsym(module, "DoModal"));
    GetCurrentlySelectedColor = reinterpret_cast<COLORREF (*)()>(dlsym(module, "GetCurrentlySelectedColor"));
    SetCurrentlySelectedColor = reinterpret_cast<int (*)(COLORREF, bool)>(dlsym(module, "SetCurrentlySelectedColor"));
    GetThemeColors = reinterpret_cast<int (*)(COLORREF*, int*)>(dlsym(module, "GetThemeColors"));
    GetCustomColors = reinterpret_cast<int (*)(COLORREF*, int*)>(dlsym(module, "GetCustomColors"));
    SetCustomColors = reinterpret_cast<int (*)(const COLORREF*, int)>(dlsym(module, "SetCustomColors"));
    ShowCustomColors = reinterpret_cast<bool (*)(bool)>(dlsym(module, "ShowCustomColors"));
    ShowHSV = reinterpret_cast<bool (*)(bool)>(dlsym(module, "ShowHSV"));
  }
  void* module = nullptr;
  int (*DoModal)() = nullptr;
  COLORREF (*GetCurrentlySelectedColor)() = nullptr;
  int (*SetCurrentlySelectedColor)(COLORREF, bool) = nullptr;
  int (*GetThemeColors)(COLORREF*, int*) = nullptr;
  int (*GetCustomColors)(COLORREF*, int*) = nullptr;
  int (*SetCustomColors)(const COLORREF*, int) = nullptr;
  bool (*ShowCustomColors)(bool) = nullptr;
  bool (*ShowHSV)(bool) = nullptr;
};

TEST_F(PickerModal, TheLoadedLibrarysDialogRunsOnTheHostsToolkit) {
  // Static, so the library is loaded once, and nothing unloads it while its windows or code may
  // still be in use.
  static const Exports lib;
  // ShowHSV is bound last and stays null if the library did not load, so this one check covers
  // that case too.
  ASSERT_NE(lib.ShowHSV, nullptr) << dlerror();
  std::array<COLORREF, 24> custom{};
  custom.fill(0xFFFFFF);
  custom[0] = 0x203040;
  // Only the first colour is handed over. The white entries after it are not, which is why the
  // count reads 1 after the cancelled run.
  lib.SetCustomColors(custom.data(), 1);
  lib.ShowCustomColors(true);
  lib.ShowHSV(true);
  lib.SetCurrentlySelectedColor(0x0A0B0C, true);  // in neither list: it takes a custom slot

  // Cancelled: nothing changes, though the dialog had already put the colour into its slot.
  mfctest::WhenModal([] {
    mfctest::Pump(50);
    // The red part is the low byte of 0x0A0B0C: 0x0C, or 12.
    EXPECT_EQ(ReadShownDialog().red, L"12");
    pickertest::WindowShot(pickertest::TopWindowTitled("Colors"), "library_dialog.png");
    EXPECT_TRUE(pickertest::ClickButton(pickertest::TopWindowTitled("Colors"), IDCANCEL));
  });
  // The export returns the button's id as a plain number: 2 is IDCANCEL and 1, below, is IDOK.
  EXPECT_EQ(lib.DoModal(), 2);
  std::array<COLORREF, 24> out{};
  // Starts at a count that no list can have, so the 1 expected below must have been written by the
  // library.
  int count = -1;
  lib.GetCustomColors(out.data(), &count);
  EXPECT_EQ(count, 1);
  lib.GetThemeColors(out.data(), &count);
  EXPECT_EQ(count, 0);

  // The cancelled run left the current colour set, so this run puts it into a custom slot again,
  // and OK keeps it.
  mfctest::WhenModal([] { EXPECT_TRUE(pickertest::ClickButton(pickertest::TopWindowTitled("Colors"), IDOK)); });
  EXPECT_EQ(lib.DoModal(), 1);
  lib.GetThemeColors(out.data(), &count);
  EXPECT_EQ(count, 12);
  EXPECT_EQ(out[11], COLORREF(0xFFFFFF)) << "twelve white theme swatches came back";
  lib.GetCustomColors(out.data(), &count);
  EXPECT_EQ(count, 24);
  EXPECT_EQ(out[0], COLORREF(0x203040));
  EXPECT_EQ(out[1], COLORREF(0x0A0B0C)) << "the first slot of the white padding took the colour";
  EXPECT_EQ(lib.GetCurrentlySelectedColor(), COLORREF(0x0A0B0C));
}

}  // namespace
