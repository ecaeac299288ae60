// The fill pages on a bundle: what a page shows of the bundle's record and what it writes back when its
// window goes, by page and bundle state; the position list, the pictures, Browse and Cancel.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/format/fill_pages.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "app/shell/data_files.h"
#include "app/shell/preferences_bundle.h"
#include "app/shell/temp_files.h"
#include "platform/mfc/win_app.h"
#include "platform/proc/beside_program.h"
#include "platform/mfc/control_messages.h"
#include "platform/text/encoding.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/win/system_metrics.h"
#include "tests/app/format/format_page_host.h"
#include "tests/app/shell/picker_stub/picker_stub.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/user_folders.h"

namespace {

namespace fs = std::filesystem;
using formattest::HostPage;
using formattest::Shown;
using formattest::ValidItems;

// Each test prepares a bundle's fill record and its valid items, hosts a fill page on it and
// compares the bundle afterwards. A page writes back when its window goes, so results are read
// after HostPage returns, while controls and previews are read in the script that runs before the
// closing click. An item number marks one field of a record as defined, so the tests check the set
// of valid items as well as the values. Picture files and temporary copies live in a scratch
// folder, and the picker and file dialogs are scripted.
constexpr COLORREF kWhite = 0xFFFFFF, kBlack = 0, kTeal = RGB(0, 128, 128);

// The fixture points TMPDIR into the scratch folder before a page can make a temporary copy, and
// deletes registered copies after each test. It also holds helpers that read the kind and position
// lists.
class FillPages : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    m_environment.Set("TMPDIR", m_home.Scratch().Native("temp").string());
    fs::create_directories(m_home.Scratch().Native("temp"));
  }
  void TearDown() override { DeleteRegisteredTempFiles(); }

  // The kind list's shown entry; empty for none.
  static std::wstring ShownKind(CFillDlg& page) {
    const int selected = page.m_KindList.GetCurSel();
    // GetCurSel is negative when nothing is selected, which is how a page shows a fill whose type
    // is undefined.
    if (selected < 0) return L"";
    CString text;
    page.m_KindList.GetLBText(selected, text);
    return text.GetString();
  }
  // Picks the entry as the user does.
  static void ChooseKind(CFillDlg& page, const wchar_t* text) {
    const int index = page.m_KindList.FindStringExact(-1, text);
    // A missing entry ends the helper here, before a negative index could clear the selection.
    ASSERT_GE(index, 0) << text;
    page.m_KindList.SetCurSel(index);
    // SetCurSel sends no notification, so the page would not notice the new kind without this
    // message.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FILL_KIND, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(page.m_KindList.m_hWnd));
  }
  static std::vector<std::wstring> Positions(CFillDlg& page) {
    std::vector<std::wstring> texts;
    for (int i = 0; i < page.m_PositionList.GetCount(); ++i) {
      CString text;
      page.m_PositionList.GetLBText(i, text);
      texts.push_back(text.GetString());
    }
    return texts;
  }
  fs::path Scratch(const std::string& name) const { return m_home.Scratch().Native(name); }
  static std::wstring Wide(const fs::path& path) { return text::FromUtf8(path.string()); }

  testing_support::UserFolders m_home;
  testing_support::ScopedEnvironment m_environment;
  CPreferencesBundle m_bundle;
};

// A solid fill of the colour on the title's record, every item of it valid but the others named.
void SolidTitle(CPreferencesBundle& bundle, COLORREF first, COLORREF second, bool typeValid) {
  bundle.m_Title.m_Fill.m_nKind = CFillStyle::FILL_SOLID;
  bundle.m_Title.m_Fill.m_Color1 = first;
  bundle.m_Title.m_Fill.m_Color2 = second;
  // The direction is given a value but its item, 62, is left invalid. A page that writes the
  // direction is therefore noticed twice, by the changed value and by the newly valid item.
  bundle.m_Title.m_Fill.m_Direction = DIR_TOP;
  // Without item 59 the kind counts as undefined, although m_nKind is set to a solid fill.
  if (typeValid) bundle.SetItemValid(59, true);
  bundle.SetItemValid(60, true);
  bundle.SetItemValid(61, true);
}

TEST_F(FillPages, ThePageShowsTheRecordAndWritesBackOnlyWhatChangedOrWhatASolidFillAlwaysCarries) {
  // A case runs in the order of its fields: state prepares the bundle, shown checks or operates
  // the open page, and valid and written describe the bundle after closing.
  struct Case {
    const char* name;
    std::function<void(CPreferencesBundle&)> state;
    std::function<void(CFillDlg&)> shown;  // checks and user actions while the page is open
    std::vector<int32_t> valid;             // items 59 to 65 valid afterwards
    std::function<void(const CFillStyle&)> written;
  };
  const Case cases[] = {
      {"a valid solid fill, closed untouched",
       [](CPreferencesBundle& b) { SolidTitle(b, kTeal, kBlack, true); },
       [](CFillDlg& page) {
         EXPECT_EQ(ShownKind(page), L"One Color");
         // The button keeps its colour as three channels, so they are joined again for comparison
         // with the COLORREF.
         EXPECT_EQ(RGB(page.m_ColorButton.m_red, page.m_ColorButton.m_green, page.m_ColorButton.m_blue), kTeal);
         EXPECT_TRUE(Shown(page, IDC_FILL_COLOR));
         EXPECT_FALSE(Shown(page, IDC_FILL_GRADIENTS));
         EXPECT_EQ(formattest::PreviewCentre(page), kTeal);
       },
       {59, 60, 61, 62},
       [](const CFillStyle& f) {
         // The record started with DIR_TOP, so closing an untouched page still writes here: item
         // 62 joins the valid ones and the direction becomes DIR_NONE.
         EXPECT_EQ(f.m_Direction, DIR_NONE) << "direction 0 goes with a solid fill";
         EXPECT_EQ(f.m_Color1, kTeal);
       }},
      {"an undefined type, closed untouched",
       [](CPreferencesBundle& b) { SolidTitle(b, kTeal, kBlack, false); },
       [](CFillDlg& page) {
         EXPECT_EQ(ShownKind(page), L"");
         for (int id : {IDC_FILL_COLOR, IDC_FILL_SECOND_COLOR, IDC_FILL_GRADIENTS, IDC_FILL_PICTURES, IDC_FILL_BROWSE})
           EXPECT_FALSE(Shown(page, id)) << id;
         EXPECT_EQ(formattest::PreviewCentre(page), kWhite) << "nothing is painted";
       },
       {60, 61},
       [](const CFillStyle& f) { EXPECT_EQ(f.m_Direction, DIR_TOP); }},
      {"Two Color chosen",
       [](CPreferencesBundle& b) { SolidTitle(b, kTeal, kBlack, true); },
       [](CFillDlg& page) {
         ChooseKind(page, L"Two Color");
         EXPECT_TRUE(Shown(page, IDC_FILL_SECOND_COLOR));
         EXPECT_TRUE(Shown(page, IDC_FILL_GRADIENTS));
         EXPECT_GE(page.m_GradientList.GetLastSelectedItem(), 0) << "the first gradient is selected";
       },
       {59, 60, 61, 62},
       [](const CFillStyle& f) {
         EXPECT_EQ(f.m_nKind, CFillStyle::FILL_GRADIENT);
         EXPECT_EQ(f.m_Color1, kTeal);
         EXPECT_EQ(f.m_Color2, kBlack);
         // Choosing the kind also selects the first gradient, so DIR_TOP is replaced although no
         // tile was clicked.
         EXPECT_EQ(f.m_Direction, DIR_TOP_LEFT) << "the first tile's direction";
       }},
      {"Two Color on white and white",
       [](CPreferencesBundle& b) { SolidTitle(b, kWhite, kWhite, true); },
       [](CFillDlg& page) { ChooseKind(page, L"Two Color"); },
       {59, 60, 61, 62},
       [](const CFillStyle& f) {
         EXPECT_EQ(f.m_Color1, kWhite);
         // A gradient between two equal colours would look like a solid fill, so the second colour
         // is replaced. For white it becomes the system's active caption colour, read here at run
         // time and not fixed in the test.
         EXPECT_EQ(f.m_Color2, GetSysColor(COLOR_ACTIVECAPTION));
       }},
      {"Two Color on black and black",
       [](CPreferencesBundle& b) { SolidTitle(b, kBlack, kBlack, true); },
       [](CFillDlg& page) { ChooseKind(page, L"Two Color"); },
       {59, 60, 61, 62},
       [](const CFillStyle& f) {
         EXPECT_EQ(f.m_Color1, kBlack);
         // For black on black the replacement is white, unlike the caption colour used for white
         // on white.
         EXPECT_EQ(f.m_Color2, kWhite);
       }},
      {"Transparent chosen",
       [](CPreferencesBundle& b) { SolidTitle(b, kTeal, kBlack, true); },
       [](CFillDlg& page) { ChooseKind(page, L"Transparent"); },
       {59, 60, 61},
       [](const CFillStyle& f) { EXPECT_EQ(f.m_nKind, CFillStyle::FILL_NONE); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bundle for each case keeps the valid items of one case from showing up in the next.
    CPreferencesBundle bundle;
    c.state(bundle);
    CAnnotationFillDlg page(0);
    // The page lives in this scope and its window is gone when HostPage returns, so whatever it
    // writes on closing is in the bundle by the next line.
    HostPage(page, bundle, [&] { c.shown(page); }, IDOK);
    EXPECT_EQ(ValidItems(bundle, 59, 65), c.valid);
    c.written(bundle.m_Title.m_Fill);
    // The title's fill items start at 59; the range below must stay empty, which catches a page
    // writing to another record's items.
    EXPECT_EQ(ValidItems(bundle, 0, 58), std::vector<int32_t>()) << "no other record's items";
  }
}

TEST_F(FillPages, ThePicturePageShowsOnlyItsWatermarkBoxAndWritesItsLevel) {
  m_bundle.m_PictureFill.m_nKind = CFillStyle::FILL_PICTURE;
  // Item 134 is valid from the start and 133 is not, so the list expected after the click shows
  // that 133 alone was added.
  m_bundle.SetItemValid(134, true);
  CImagePathDlg page;
  HostPage(page, m_bundle, [&] {
    for (int id : {IDC_FILL_KIND, IDC_FILL_KIND_LABEL, IDC_FILL_PICTURES, IDC_FILL_POSITION, IDC_FILL_BROWSE})
      EXPECT_FALSE(Shown(page, id)) << id;
    EXPECT_TRUE(Shown(page, IDC_FILL_WATERMARK));
    // Ticking the box is the one user action, so the level of 224 found afterwards comes from it.
    mfctest::Click(page, IDC_FILL_WATERMARK);
  }, IDOK);
  EXPECT_EQ(ValidItems(m_bundle, 129, 134), (std::vector<int32_t>{133, 134}));
  EXPECT_EQ(m_bundle.m_PictureFill.m_nFadeLevel, 224);
}

TEST_F(FillPages, CenterIsOfferedForTheChartBackgroundAlone) {
  const struct {
    uint32_t kind;
    std::vector<std::wstring> positions;
  } cases[] = {{BUNDLE_BACKGROUND, {L"Stretch", L"Tile", L"Maintain Aspect", L"Center"}},
               {BUNDLE_TITLE, {L"Stretch", L"Tile", L"Maintain Aspect"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    CPreferencesBundle bundle;
    // The page class is the same in both cases; the bundle's kind decides whether Center is
    // offered.
    bundle.m_nKind = c.kind;
    CBackgroundFillDlg page;
    HostPage(page, bundle, [&] {
      EXPECT_EQ(Positions(page), c.positions);
      EXPECT_EQ(page.m_KindList.GetCount(), 3) << "no Transparent for the background";
    }, IDOK);
  }
}

TEST_F(FillPages, ABundlePictureOutsideTheTilesFolderIsAppendedAndSelected) {
  // The copy lies in the scratch folder, so the page cannot find it among the tiles and has to add
  // it from the bundle's path.
  fs::copy_file(fs::path(VZ_FIXTURES_DIR) / "format/Tiles/b blue.png", Scratch("outside.png"));
  m_bundle.m_nKind = BUNDLE_TITLE;
  m_bundle.m_Title.m_Fill.m_nKind = CFillStyle::FILL_PICTURE;
  m_bundle.m_Title.m_Fill.m_Picture.m_Path = Wide(Scratch("outside.png")).c_str();
  m_bundle.m_Title.m_Fill.m_TileMode = TILE_KEEP_ASPECT;
  for (int32_t item : {59, 63, 64}) m_bundle.SetItemValid(item, true);
  // The whole bundle is copied so that the closing comparison covers all that its equality
  // compares, not just the title's fill.
  const CPreferencesBundle before = m_bundle;
  CAnnotationFillDlg page(0);
  HostPage(page, m_bundle, [&] {
    EXPECT_EQ(ShownKind(page), L"Graphic Fill");
    ASSERT_EQ(page.m_PictureList.GetItemCount(), 3) << "the two tiles and the bundle's picture";
    EXPECT_EQ(page.m_PictureList.GetItemPath(0).m_Path.Right(9), CString(L"a red.png"));
    // The two tiles take indexes 0 and 1, so the appended picture is at 2 and is the selected one.
    EXPECT_EQ(page.m_PictureList.GetLastSelectedItem(), 2);
    EXPECT_EQ(Positions(page).size(), 3u);
    // The positions run Stretch 0, Tile 1, Maintain Aspect 2, so TILE_KEEP_ASPECT selects index 2.
    EXPECT_EQ(page.m_PositionList.GetCurSel(), 2) << "Maintain Aspect";
    EXPECT_EQ(formattest::PreviewCentre(page), RGB(0x1E, 0x1E, 0xC8)) << "the picture fills the preview";
  }, IDOK);
  EXPECT_TRUE(m_bundle == before) << "nothing changed, nothing written";
}

TEST_F(FillPages, BrowseAddsATemporaryCopyOfTheChosenPictureAndKeepsItsFolder) {
  fs::create_directories(Scratch("pictures"));
  fs::copy_file(fs::path(VZ_FIXTURES_DIR) / "format/Tiles/b blue.png", Scratch("pictures/sea.png"));
  // The name ends in .png but the content is plain text: the file can be copied, yet there is no
  // picture to draw from it.
  std::ofstream(Scratch("pictures/damaged.png")) << "no picture at all";
  // The copied flag and the preview colour vary separately. A damaged file is copied but leaves
  // the preview white; gone.png is never created, so no copy can be made and its own path is used.
  const struct {
    const char* name;
    fs::path chosen;
    bool copied;
    COLORREF preview;
  } cases[] = {{"a readable picture", Scratch("pictures/sea.png"), true, RGB(0x1E, 0x1E, 0xC8)},
               {"a damaged picture", Scratch("pictures/damaged.png"), true, kWhite},
               {"a file that cannot be copied", Scratch("pictures/gone.png"), false, kWhite}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPreferencesBundle bundle;
    ui::ScriptedFileDialog dialog;
    dialog.Choose(Wide(c.chosen));
    CLegendFillDlg page;
    CString added;
    HostPage(page, bundle, [&] {
      ChooseKind(page, L"Graphic Fill");
      // The count before the click is also the index the new picture must get, as it is added at
      // the end.
      const int before = page.m_PictureList.GetItemCount();
      mfctest::Click(page, IDC_FILL_BROWSE);
      ASSERT_EQ(page.m_PictureList.GetItemCount(), before + 1);
      EXPECT_EQ(page.m_PictureList.GetLastSelectedItem(), before);
      // The path is kept outside the script because the page's list goes with its window.
      added = page.m_PictureList.GetItemPath(before).m_Path;
      EXPECT_EQ(formattest::PreviewCentre(page), c.preview);
    }, IDOK);
    ASSERT_EQ(dialog.Requests().size(), 1u);
    EXPECT_EQ(dialog.Requests()[0].title, L"Insert Picture");
    EXPECT_EQ(dialog.Requests()[0].filter,
              L"Images (*.bmp;*.jpg;*.png;*.gif;*.tif;*.wmf;*.emf)|*.bmp;*.jpg;*.png;*.gif;*.tif;*.wmf;*.emf|All "
              L"(*.*)|*.*|");
    // The folder of the picked file is remembered in all three cases, including the one where
    // copying fails.
    EXPECT_EQ(fs::path(text::ToUtf8(ReadTilesFolder().str())), Scratch("pictures"));
    EXPECT_EQ(bundle.m_LegendFill.m_Picture.m_Path, added) << "the list's new item is written, read or not";
    EXPECT_TRUE(bundle.IsItemValid(184));
    const fs::path shown(text::ToUtf8(added.str()));
    if (c.copied) {
      EXPECT_NE(shown, c.chosen);
      EXPECT_EQ(shown.extension(), ".png");
      EXPECT_EQ(shown.parent_path(), fs::path(text::ToUtf8(GetTempWorkFolder().str())));
      EXPECT_TRUE(fs::exists(shown));
      // Deleting the registered files here proves that the copy was registered, not merely placed
      // in the right folder.
      DeleteRegisteredTempFiles();
      EXPECT_FALSE(fs::exists(shown)) << "the copy goes with the temporary files";
    } else {
      // With no copy made, the list and the bundle carry the path exactly as the dialog gave it.
      EXPECT_EQ(shown, c.chosen) << "the picked path itself";
    }
  }
}

TEST_F(FillPages, EachColourButtonTakesThePickersColourAndWritesItsOwnItem) {
  // The picker library the program loads from beside itself: here the scripted one.
  void* library = dlopen(proc::BesideProgram("libHuechooser.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  // A library already loaded from the same file is not loaded twice, so the state reached through
  // this handle is the one the page's picker call uses.
  ASSERT_NE(library, nullptr) << dlerror();
  auto state = reinterpret_cast<PickerStub* (*)()>(dlsym(library, "PickerStubState"));
  ASSERT_NE(state, nullptr);
  CWinApp app{L"Fill page test"};
  const std::wstring profile = Wide(Scratch("Vuruzudo.INI"));
  // The application object is given a bare pointer, so the string must stay alive and unchanged
  // while app is in use.
  app.m_pszProfileName = profile.c_str();
  const struct {
    int button;
    int32_t item;
    // A pointer to member lets one loop check a different colour field of the same record for each
    // button.
    COLORREF CFillStyle::*field;
  } cases[] = {{IDC_FILL_COLOR, 86, &CFillStyle::m_Color1}, {IDC_FILL_SECOND_COLOR, 87, &CFillStyle::m_Color2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    *state() = PickerStub();
    // The state was reset just above, so the dialog count of 1 checked later belongs to this
    // round's click.
    state()->result = 1;
    state()->chosen = kTeal;
    CPreferencesBundle bundle;
    // A gradient fill is needed because both colour buttons take part in it; with a solid fill the
    // second would have no use.
    bundle.m_Footer.m_Fill.m_nKind = CFillStyle::FILL_GRADIENT;
    bundle.SetItemValid(85, true);
    CAnnotationFillDlg page(1);
    HostPage(page, bundle, [&] { mfctest::Click(page, c.button); }, IDOK);
    EXPECT_EQ(state()->dialogs, 1);
    // Item 85 was valid beforehand, so just the clicked button's own item may be new: 86 for the
    // first colour, 87 for the second.
    EXPECT_EQ(ValidItems(bundle, 85, 91), (std::vector<int32_t>{85, c.item}));
    EXPECT_EQ(bundle.m_Footer.m_Fill.*c.field, kTeal);
  }
  // This gives back the reference taken by this test's own dlopen.
  dlclose(library);
}

TEST_F(FillPages, CancelStillWritesTheEditsIntoTheDialogsBundle) {
  SolidTitle(m_bundle, kTeal, kBlack, true);
  CAnnotationFillDlg page(0);
  // The sheet is cancelled, yet the page writes when its window goes, as it does after OK. Undoing
  // the edits is therefore not the page's work: the bundle it was given has changed.
  HostPage(page, m_bundle, [&] { ChooseKind(page, L"Transparent"); }, IDCANCEL);
  EXPECT_TRUE(m_bundle.IsItemValid(59));
  // Item 59 was valid before the page opened, so the changed kind is what shows that the edit was
  // written.
  EXPECT_EQ(m_bundle.m_Title.m_Fill.m_nKind, CFillStyle::FILL_NONE);
}

}  // namespace
