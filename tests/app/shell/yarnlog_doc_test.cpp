// The document's lifecycle: a new document, its title and read-only mark, closing during a cell edit,
// the "TODAY" text function, the chart style defaults' built-in values and the hidden format command.
#include <sys/stat.h>

#include <unistd.h>

#include <vector>

#include <gtest/gtest.h>

#include "app/format/preferences_dlg.h"
#include "app/resources/program_resources.h"
#include "app/shell/untitled_name.h"
#include "app/shell/yarnlog_doc.h"
#include "core/devices/convert_pix.h"
#include "core/devices/device_text.h"
#include "core/docio/library_entry.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/local_clock.h"
#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "platform/win/print_flags.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/user_folders.h"

namespace {

class YarnlogDocTest : public testing::Test {
 protected:
  void SetUp() override {
    yarnlog::RegisterProgramResources();
    ASSERT_EQ(StartUp(nullptr), 1);
  }
  void TearDown() override { ShutDown(); }

  testing_support::UserFolders m_home;
  CWinApp m_app{L"Document test"};
};

TEST_F(YarnlogDocTest, ANewDocumentIsUntitled1WithOneUntitledChartOfTheStartKindAndIsNotModified) {
  CYarnlogDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_EQ(doc.GetPathName(), CString(L"Untitled1.kcxp"));
  EXPECT_EQ(doc.m_strDocumentPath, CString(L"Untitled1.kcxp"));
  EXPECT_EQ(doc.GetTitle(), CString(L"[Untitled1.kcxp]"));
  EXPECT_TRUE(doc.m_bUntitled);
  EXPECT_TRUE(doc.m_bDocumentReady);
  EXPECT_FALSE(doc.IsModified());
  CChartStack& stack = *doc.m_events.m_ChartStack;
  ASSERT_EQ(stack.Length(), 2);
  EXPECT_STREQ(stack[1].GetName(), L"Untitled");
  EXPECT_EQ(stack[1].GetActive(), KcxTypes::KCX_TIMELINE);
  // Without a main window the document selects chart 1 itself.
  EXPECT_EQ(doc.GetCurrentChartIndex(), 1);
  EXPECT_EQ(doc.GetCurrentChartView(), &stack[0]);
  ASSERT_NE(doc.m_pDevMode, nullptr);
  EXPECT_EQ(doc.m_pDevMode->dmOrientation, DMORIENT_LANDSCAPE);
}

// The user's header text in the chart style defaults is a new document's, and survives its resets.
TEST_F(YarnlogDocTest, ANewDocumentTakesTheSavedHeaderTextAndKeepsIt) {
  {
    CYarnlogDoc saved;
    saved.m_chartOptions.m_HeaderText = L"My Header";
    saved.SaveChartOptions();
  }
  for (int round = 0; round < 2; ++round) {
    CYarnlogDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_chartOptions.m_HeaderText, CString(L"My Header")) << round;
    doc.DeleteContents();
  }
}

TEST(StartChartKind, OnlyTheKindsAChartCanStartWithAreTaken) {
  const struct {
    int option, kind;
  } cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(GetStartChartKind(c.option), c.kind) << c.option;
}

TEST(UntitledName, OneMoreThanTheHighestNumberAnyInstanceShows) {
  EXPECT_EQ(MakeUntitledName({}), CString(L"Untitled1.kcxp"));
  EXPECT_EQ(MakeUntitledName({L"/x/case.kcxp", L"Untitled4.kcxp", L"Untitled2.kcxp"}), CString(L"Untitled5.kcxp"));
  EXPECT_EQ(MakeUntitledName({L"Untitledx.kcxp"}), CString(L"Untitled1.kcxp"));
}

TEST_F(YarnlogDocTest, TheTitleMarksAFileThatCannotBeWrittenButNotOneThatIsMissing) {
  testing_support::ScratchFolder folder;
  folder.Put("case.kcxp", "");
  const std::wstring path = folder.Wide("case.kcxp");
  ASSERT_EQ(::chmod(text::ToUtf8(path).c_str(), 0444), 0);
  CYarnlogDoc doc;
  doc.SetPathName(path.c_str(), FALSE);
  // A privileged user may write anyway; then the file is not read-only to this program either.
  if (::access(text::ToUtf8(path).c_str(), W_OK) != 0) EXPECT_EQ(doc.GetTitle(), CString(L"[case.kcxp] (Read Only)"));
  doc.SetPathName(folder.Wide("missing/case.kcxp").c_str(), FALSE);
  EXPECT_EQ(doc.GetTitle(), CString(L"[case.kcxp]"));
  ::chmod(text::ToUtf8(path).c_str(), 0644);
}

TEST_F(YarnlogDocTest, TheFrameCannotCloseWhileACellIsBeingEdited) {
  CYarnlogDoc doc;
  doc.SetCellEditActive(true);
  EXPECT_FALSE(doc.CanCloseFrame(nullptr));
  doc.SetCellEditActive(false);
  EXPECT_TRUE(doc.CanCloseFrame(nullptr));  // not modified: nothing to ask
}

TEST_F(YarnlogDocTest, TodayIsTheClocksDateInTheProgramsFormatAndAnUnknownContextGivesTheLastText) {
  ApplyDllDateFormat(L"yyyy-mm-dd");
  CSzFuncParser& parser = CDeviceText::FuncParser();
  {
    const ScopedLocalClock clock({2024, 3, 9, 10, 0, 0, 0});
    CYarnlogDoc doc;
    EXPECT_EQ(parser[L"@TODAY"].Call(L"@TODAY"), CString(L"2024-03-09"));
  }
  const ScopedLocalClock later({2025, 7, 1, 10, 0, 0, 0});
  // The document that registered itself is gone: its context is read no more.
  EXPECT_EQ(parser[L"@TODAY"].Call(L"@TODAY"), CString(L"2024-03-09"));
  int notADocument = 0;
  parser.AddSzFunction(L"TODAY", parser[L"@TODAY"].m_pCallback, &notADocument);
  EXPECT_EQ(parser[L"@TODAY"].Call(L"@TODAY"), CString(L"2024-03-09"));
}

// The built-in chart style defaults, value by value, as the format presets give them.
TEST_F(YarnlogDocTest, TheChartStyleDefaultsAreThePresetsValues) {
  CKcxOptions options;
  options.ResetToDefaults();
  ASSERT_TRUE(options.IsValid());
  CPools& pools = *GetPools();
  const struct {
    const CFontID& id;
    LONG height;
  } fonts[] = {{options.m_TicFont, 8}, {options.m_HeaderFont, 18}, {options.m_FooterFont, 8}, {options.m_BodyFont, 10}};
  for (const auto& f : fonts) {
    const LOGFONTW* font = pools.m_Fonts.Get(f.id);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->lfHeight, f.height);
    EXPECT_EQ(font->lfWeight, 0);
    EXPECT_EQ(font->lfItalic, 0);
    EXPECT_EQ(font->lfCharSet, 1);
    EXPECT_EQ(font->lfOutPrecision, 0);
    EXPECT_EQ(font->lfClipPrecision, 0);
    EXPECT_EQ(font->lfQuality, 0);
    EXPECT_EQ(font->lfPitchAndFamily, 32);
    EXPECT_EQ(GetFaceName(*font), L"Arial");
  }
  const struct {
    const CColorID& id;
    COLORREF colour;
  } colours[] = {{options.m_TicFontColor, 0},         {options.m_HeaderFontColor, 0},
                 {options.m_FooterFontColor, 0},      {options.m_BodyFontColor, 0},
                 {options.m_EventFillColor, 0xD6D6AB}, {options.m_EventBorderColor, 0xA9A954},
                 {options.m_ChartBackgroundColor, 0xFFFFFF}, {options.m_IconBorderColor, 0xFFFFFF}};
  for (const auto& c : colours) EXPECT_EQ(*pools.m_Colors.Get(c.id), c.colour);
  EXPECT_EQ(*pools.m_NodeTypes.Get(options.m_EventBoxType), NODE_TYPE(3));
  EXPECT_EQ(*pools.m_NodeTypes.Get(options.m_IconBoxType), NODE_TYPE(3));
  EXPECT_EQ(*pools.m_Longs.Get(options.m_EventCaptionType), 4);
  const CPenStyle* eventPen = pools.m_Pens.Get(options.m_EventPen);
  EXPECT_EQ(eventPen->m_nStyle, 0u);
  EXPECT_DOUBLE_EQ(eventPen->m_dWidth, 1.0 / 72.0);
  EXPECT_EQ(pools.m_Pens.Get(options.m_IconPen)->m_nStyle, 5u);
  const CFillStyle* title = pools.m_Fills.Get(options.m_HeaderBackgroundFill);
  // A fill of kind 0 shows no colour, so the pool keeps one such fill whatever colour it was given.
  EXPECT_EQ(title->m_nKind, 0);
  EXPECT_EQ(options.m_HeaderText, CString(L"Untitled"));
  EXPECT_EQ(options.m_FooterText, CString(L"Produced on @TODAY"));
  EXPECT_TRUE(options.m_RangeStart.IsEmpty());
  EXPECT_TRUE(options.m_RangeEnd.IsEmpty());
  EXPECT_TRUE(options.m_bShowGridlines);
  EXPECT_TRUE(options.m_bShowBorders);
}

// The hidden command shows the Format dialog on the test text box's pages and ignores what it answers.
TEST_F(YarnlogDocTest, TheHiddenFormatCommandShowsTheTestTextBoxPagesAndChangesNothing) {
  CYarnlogDoc doc;
  uint32_t kind = 0;
  std::vector<int> pages;
  SetStandInAnswer([&](UINT id, CStandInDialog& dialog) -> INT_PTR {
    EXPECT_EQ(id, cPreferencesDlg::kTemplateId);
    auto& format = dynamic_cast<cPreferencesDlg&>(dialog);
    kind = format.m_Bundle.m_nKind;
    for (int page = 0; page < CPreferencesBundle::kLoadedFromChart; ++page)
      if (format.m_Bundle.m_bPageSwitches[page]) pages.push_back(page);
    format.m_Bundle.m_Annotation.m_Text = L"edited";
    return IDOK;
  });
  EXPECT_TRUE(doc.OnCmdMsg(13094, 0, nullptr));
  SetStandInAnswer(nullptr);
  EXPECT_EQ(kind, BUNDLE_TEST_TEXT_BOX);
  EXPECT_EQ(pages, (std::vector<int>{4, 6}));
  EXPECT_FALSE(doc.IsModified());
}

// Beyond the presets: the icon is boxed, the option flag set, and the chart bar takes the event look.
TEST_F(YarnlogDocTest, TheChartStyleResetBoxesTheIconAndGivesTheChartBarTheEventLook) {
  CKcxOptions options;
  options.m_nYearsPerTic = 7;
  options.m_bOptionFlag = false;
  options.ResetToDefaults();
  CPools& pools = *GetPools();
  EXPECT_EQ(*pools.m_NodeTypes.Get(options.m_IconBoxType), NODE_RECTANGLE);
  EXPECT_TRUE(options.m_bOptionFlag);
  EXPECT_EQ(options.m_nYearsPerTic, 0);
  EXPECT_EQ(options.m_ChartBarFontColor, 0u);
  EXPECT_EQ(options.m_ChartBarLineColor, 0xA9A954u);
  EXPECT_EQ(options.m_ChartBarFillColor, 0xD6D6ABu);
  // A second reset holds each pooled value once more, not twice.
  const int32_t fontShares = pools.m_Fonts.GetReferenceCount(options.m_HeaderFont);
  options.ResetToDefaults();
  EXPECT_EQ(pools.m_Fonts.GetReferenceCount(options.m_HeaderFont), fontShares);
}

}  // namespace
