// The main window's settings commands on the running program: the options applied to the charts, the
// date range as one undo step, the category names' renames, additions and deletions, and the start
// screen's choices.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include "app/dialogs/app_options_dlg.h"
#include "app/dialogs/add_event_dlg.h"
#include "app/dialogs/edit_categories.h"
#include "app/dialogs/open_file_wizard.h"
#include "app/format/preferences_dlg.h"
#include "app/resources/resource_ids.h"
#include "app/shell/app_options_readers.h"
#include "app/shell/data_files.h"
#include "app/shell/program_folders.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/chronology.h"
#include "core/engine/flag_chart.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_chart.h"
#include "core/docio/date_entry.h"
#include "core/foundations/date_settings.h"
#include "platform/mfc/wnd_private.h"
#include "platform/text/encoding.h"
#include "platform/ui/file_dialog.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/scratch_folder.h"

namespace frametest {
namespace {

namespace fs = std::filesystem;

constexpr UINT kOptionsCommand = 12928, kDateRangeCommand = 13346;

class MainFrameSettings : public MainFrameTest {
 protected:
  void TearDown() override {
    SetStandInAnswer(nullptr);
    MainFrameTest::TearDown();
  }
  void Command(UINT id) { Frame().SendMessage(WM_COMMAND, id, 0); }
  void Undo() { Frame().SendMessage(WM_COMMAND, ID_UNDO, 0); }
  static CString Ini() { return GetAppIniFilePath(); }
  static int64_t JournalEnd() { return cKCXobject::journal()->rawTell(); }
  // Undo steps until none is left.
  int UndoAll() {
    int steps = 0;
    for (; steps < 50 && cKCXobject::canUndo(); ++steps) Undo();
    return steps;
  }
  // Every chart of every position of the stack, the working copy's included.
  std::vector<CReportEngine*> AllCharts() {
    std::vector<CReportEngine*> charts;
    CChartStack& stack = *Doc()->m_events.m_ChartStack;
    for (int i = 0; i < stack.Length(); ++i) {
      for (CReportEngine* chart : {static_cast<CReportEngine*>(stack[i].GetBarChart()),
                                   static_cast<CReportEngine*>(stack[i].GetFlagChart()),
                                   static_cast<CReportEngine*>(stack[i].GetChron())}) {
        if (chart) charts.push_back(chart);
      }
    }
    return charts;
  }
  // The Options dialog answered after the change to the INI file, as the dialog saves its pages.
  void AnswerOptions(std::function<void(const CString& ini)> change, INT_PTR answer = IDOK) {
    SetStandInAnswer([change, answer](UINT id, CStandInDialog& dialog) -> INT_PTR {
      EXPECT_EQ(id, CAppOptionsDlg::IDD);
      EXPECT_EQ(dynamic_cast<CAppOptionsDlg&>(dialog).m_nPageFlags, 0x1Fu);
      change(Ini());
      return answer;
    });
  }
  // Runs the script on the Edit Category Names dialog once it is shown, then closes it with the answer.
  void OnCategoryDialog(std::function<void(CEditCategories&)> script, int answer) {
    mfctest::WhenModal([script, answer] {
      for (wxWindow* window : wxTopLevelWindows)
        if (auto* editor = dynamic_cast<CEditCategories*>(CWnd::FromHandlePermanent(HandleOf(window)))) {
          script(*editor);
          editor->EndDialog(answer);
        }
    });
  }
  std::vector<std::wstring> CategoryNames() {
    std::vector<std::wstring> names;
    const CCategoryList& pool = Doc()->m_events.m_Categories;
    for (int32_t i = 0; i < pool.Length(); ++i) names.push_back(pool[i].m_szDescription);
    return names;
  }
  std::vector<std::wstring> EventCategories() {
    std::vector<std::wstring> names;
    for (int32_t i = 0; i < Doc()->m_events.Length(); ++i)
      names.push_back(Doc()->m_events.m_Categories[Doc()->m_events[i].GetCategoryID()].m_szDescription);
    return names;
  }
};

TEST_F(MainFrameSettings, OptionsThatLeaveTheIncrementAloneWriteNoJournalRecord) {
  Start({SampleCopy()});
  std::vector<bool> manual;
  for (CReportEngine* chart : AllCharts()) manual.push_back(chart->IsManualTimeIncrements());
  const int createChartWith = ReadCreateChartWith(Ini());
  const CString format = GetDLLDateFormat();
  const bool bce = GetUseBCE();
  const struct {
    bool changeChartKind;
    bool asksAgain;  // SHOW_CREATE_CHART_WITH afterwards
  } cases[] = {{false, false}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.changeChartKind);
    WriteShowCreateChartWith(Ini(), false);
    AnswerOptions([&](const CString& ini) {
      WriteDateFormat(ini, L"dd( )mmm( )yyyy( )b");
      WriteUseBce(ini, !bce);
      if (c.changeChartKind) WriteCreateChartWith(ini, 1 - createChartWith);
    });
    const int64_t journal = JournalEnd();
    Command(kOptionsCommand);
    EXPECT_EQ(JournalEnd(), journal);
    // As the options read it back: the date library takes the options' own value.
    EXPECT_EQ(std::wstring(GetDLLDateFormat().GetString()), std::wstring(ReadDateFormat(Ini()).GetString()));
    EXPECT_EQ(std::wstring(GetDLLDateFormat().GetString()).rfind(L"dd( )mmm", 0), 0u);
    EXPECT_EQ(GetUseBCE(), !bce);
    std::vector<bool> after;
    for (CReportEngine* chart : AllCharts()) after.push_back(chart->IsManualTimeIncrements());
    EXPECT_EQ(after, manual);
    EXPECT_EQ(ReadShowCreateChartWith(Ini()), c.asksAgain);
  }
  // The date library is the process's: the tests after this one read dates as before.
  SetDLLDateFormat(format.GetString());
  SetDLLUseBCE(bce ? 1 : 0);
}

// The increments by the options' choice n: 0 automatic, else the menu's choice n - 1 (0 month, 3 month
// to day, other choices year to second), the finest unit taken as the largest precision.
TEST_F(MainFrameSettings, TheOptionsIncrementReachesEveryChartOfTheStackAndTheCurrentChartStays) {
  Start({SampleCopy()});
  CChartStack& stack = *Doc()->m_events.m_ChartStack;
  ASSERT_GT(stack.Length(), 2);
  Frame().SetCurrentChart(2);
  ASSERT_EQ(Doc()->GetCurrentChartIndex(), 2);
  const std::wstring current = stack[2].GetName();
  const struct {
    int display;
    bool manual;
    unsigned long finest, coarsest;
  } cases[] = {
      {1, true, DTU_MONTH, DTU_MONTH},
      {0, false, 0, 0},
      {4, true, DTU_DAY, DTU_MONTH},
      {7, true, DTU_SECOND, DTU_YEAR},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.display);
    AnswerOptions([&](const CString& ini) { WriteTimeIncrementsDisplay(ini, c.display); });
    Command(kOptionsCommand);
    const std::vector<CReportEngine*> charts = AllCharts();
    ASSERT_GE(charts.size(), static_cast<size_t>(2 * stack.Length()));
    for (CReportEngine* chart : charts) {
      EXPECT_EQ(chart->IsManualTimeIncrements(), c.manual);
      if (!c.manual) continue;
      EXPECT_EQ(chart->GetReqMaxPrecision(), c.finest);
      EXPECT_EQ(chart->GetReqMinPrecision(), c.coarsest);
    }
    EXPECT_EQ(Doc()->GetCurrentChartIndex(), 2);
    EXPECT_EQ(std::wstring(Doc()->GetCurrentChartView()->GetName()), current);
  }
  // Cancelled, the dialog's saved choice reaches no chart.
  AnswerOptions([](const CString& ini) { WriteTimeIncrementsDisplay(ini, 0); }, IDCANCEL);
  const int64_t journal = JournalEnd();
  Command(kOptionsCommand);
  EXPECT_EQ(JournalEnd(), journal);
  for (CReportEngine* chart : AllCharts()) EXPECT_TRUE(chart->IsManualTimeIncrements());
}

// A new document: the working copy and its one chart, each a time line and a chronology.
TEST_F(MainFrameSettings, EachChartsIncrementChangeIsAnUndoStepOfItsOwn) {
  WriteIni("[APP]\r\nTIME_INCREMENTS_DISPLAY=0\r\n");
  Start({L"/nosplash"});
  ASSERT_EQ(Doc()->m_events.m_ChartStack->Length(), 2);
  cKCXobject::ResetStack();
  AnswerOptions([](const CString& ini) { WriteTimeIncrementsDisplay(ini, 3); });
  Command(kOptionsCommand);
  EXPECT_EQ(UndoAll(), 4);
}

// Three charts, a bar, a flag and a bar chart, each with an increment and a start date of its own; the
// second is current. Every chart writes its steps from the working copy, which stands for the chart then
// selected: each undo restores its own chart, wherever it stands by then, and leaves the others alone.
TEST_F(MainFrameSettings, UndoAndRedoOfTheOptionsIncrementRestoreEachChartWhereItStands) {
  WriteIni("[APP]\r\nTIME_INCREMENTS_DISPLAY=0\r\n");
  Start({L"/nosplash"});
  ASSERT_EQ(Doc()->NewChart(KcxTypes::KCX_FLAGCHART), 2);
  ASSERT_EQ(Doc()->NewChart(KcxTypes::KCX_TIMELINE), 3);
  Frame().SetCurrentChart(2);
  ASSERT_EQ(Doc()->GetCurrentChartIndex(), 2);
  CChartStack& stack = *Doc()->m_events.m_ChartStack;
  // The live charts of chart n: the working copy's while n is current.
  const auto charts = [&](int n) {
    const CChartView& view = n == Doc()->GetCurrentChartIndex() ? stack[0] : stack[n];
    std::vector<CReportEngine*> found;
    for (CReportEngine* chart : {static_cast<CReportEngine*>(view.GetBarChart()),
                                 static_cast<CReportEngine*>(view.GetFlagChart()),
                                 static_cast<CReportEngine*>(view.GetChron())})
      if (chart) found.push_back(chart);
    return found;
  };
  const struct {
    bool manual;
    int choice;
    int year;
  } own[] = {{true, 0, 1990}, {false, 0, 2001}, {true, 1, 2012}};
  for (int n = 1; n <= 3; ++n) {
    for (CReportEngine* chart : charts(n)) {
      chart->SetManualTimeIncrement(own[n - 1].manual);
      chart->SetReqTimeIncrement(static_cast<unsigned long>(own[n - 1].choice));
      chart->SetReqStartDate(tagBIGDATETIME(BIGDATE(own[n - 1].year, 1, 1)));
    }
  }
  cKCXobject::ResetStack();
  // The Options' choice 3 is the menu's year (2), manual.
  const auto expect = [&](int n, bool changed) {
    SCOPED_TRACE(testing::Message() << "chart " << n << (changed ? " changed" : " as it was"));
    for (CReportEngine* chart : charts(n)) {
      EXPECT_EQ(chart->IsManualTimeIncrements(), changed || own[n - 1].manual);
      const unsigned long finest = changed ? DTU_YEAR : own[n - 1].choice == 0 ? DTU_MONTH : DTU_DAY;
      EXPECT_EQ(chart->GetReqMaxPrecision(), finest);
      EXPECT_EQ(chart->GetReqStartDate(), tagBIGDATETIME(BIGDATE(own[n - 1].year, 1, 1)));
    }
  };
  AnswerOptions([](const CString& ini) { WriteTimeIncrementsDisplay(ini, 3); });
  Command(kOptionsCommand);
  for (int n = 1; n <= 3; ++n) expect(n, true);
  // The steps: the working copy (for chart 2), then charts 1, 2 and 3, two charts each.
  const struct {
    int steps;
    bool changed[3];
  } undos[] = {{2, {true, true, false}}, {2, {true, true, false}}, {2, {false, true, false}}, {2, {false, false, false}}};
  for (const auto& u : undos) {
    for (int i = 0; i < u.steps; ++i) Undo();
    for (int n = 1; n <= 3; ++n) expect(n, u.changed[n - 1]);
  }
  EXPECT_FALSE(cKCXobject::canUndo());
  EXPECT_EQ(Doc()->GetCurrentChartIndex(), 2);
  const struct {
    int steps;
    bool changed[3];
  } redos[] = {{2, {false, true, false}}, {2, {true, true, false}}, {4, {true, true, true}}};
  for (const auto& r : redos) {
    for (int i = 0; i < r.steps; ++i) Command(ID_REDO);
    for (int n = 1; n <= 3; ++n) expect(n, r.changed[n - 1]);
  }
}

class MainFrameDateRange : public MainFrameSettings {
 protected:
  // The range confirmed as it came, or with its dates the user's.
  void AnswerRange(bool change) {
    SetStandInAnswer([change](UINT, CStandInDialog& dialog) -> INT_PTR {
      auto& range = dynamic_cast<cPreferencesDlg&>(dialog);
      if (change) range.m_Bundle.m_bAutoDateRange = 0;
      return IDOK;
    });
  }
};

TEST_F(MainFrameDateRange, AnUnchangedRangeWritesNothing) {
  Start({SampleCopy()});
  Frame().SwitchPage(1, false);
  CReportEngine* chart = Doc()->GetActiveChart();
  ASSERT_NE(chart, nullptr);
  ASSERT_FALSE(chart->IsUserStartDate());
  AnswerRange(false);
  const int64_t journal = JournalEnd();
  Doc()->SetModifiedFlag(FALSE);
  Command(kDateRangeCommand);
  EXPECT_EQ(JournalEnd(), journal);
  EXPECT_FALSE(chart->IsUserStartDate());
  EXPECT_FALSE(Doc()->IsModified());
}

// With the option, the bar chart view arranges its events afterwards: a step of its own.
TEST_F(MainFrameDateRange, AChangedRangeIsOneUndoStepAndTheOptionArrangesTheBarChartAfterIt) {
  const struct {
    bool autoArrange;
    int steps;
  } cases[] = {{false, 1}, {true, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.autoArrange);
    Start({SampleCopy()});
    WriteAutoArrangeAfterIncrementChange(Ini(), c.autoArrange);
    Frame().SwitchPage(1, false);
    cKCXobject::ResetStack();
    AnswerRange(true);
    Command(kDateRangeCommand);
    CReportEngine* chart = Doc()->GetActiveChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->IsUserStartDate());
    EXPECT_EQ(UndoAll(), c.steps);
    chart = Doc()->GetActiveChart();
    EXPECT_FALSE(chart->IsUserStartDate());
    Stop();
  }
}

TEST_F(MainFrameSettings, RenamingAddingAndDeletingCategoriesIsUndoneByOneUndo) {
  Start({SampleCopy()});
  const std::vector<std::wstring> names = CategoryNames(), used = EventCategories();
  ASSERT_GE(names.size(), 3u);
  const std::wstring deleted = names[2];
  ASSERT_NE(std::find(used.begin(), used.end(), deleted), used.end()) << "an event uses the deleted category";
  cKCXobject::ResetStack();
  OnCategoryDialog(
      [&](CEditCategories& editor) {
        EXPECT_EQ(editor.GetWindowTextString(), CString(L"Edit Category Names"));
        EXPECT_EQ(editor.m_Entries.Length(), static_cast<int32_t>(names.size()));
        for (int32_t i = 0; i < editor.m_Entries.Length(); ++i) {
          EXPECT_EQ(editor.m_Entries[i].name, names[i]);
          EXPECT_EQ(Doc()->m_events.m_Categories.GetIndexFromID(editor.m_Entries[i].category), i);
        }
        CPropPageEditCategories& page = *editor.Page();
        // Through the page's buttons: the second renamed, the third deleted, and one added.
        const struct {
          int item;
          UINT button;
          const wchar_t* name;
        } steps[] = {{1, IDC_CATEGORY_RENAME, L"Renamed"}, {2, IDC_CATEGORY_DELETE, nullptr}, {0, IDC_CATEGORY_NEW, L"Added"}};
        for (const auto& step : steps) {
          page.m_List.SetCurSel(page.m_List.FindStringExact(-1, names[static_cast<size_t>(step.item)].c_str()));
          if (step.name) {
            mfctest::WhenModal([name = step.name] {
              for (wxWindow* window : wxTopLevelWindows)
                if (auto* prompt = dynamic_cast<CCategoryNewRename*>(CWnd::FromHandlePermanent(HandleOf(window)))) {
                  prompt->SetDlgItemText(IDC_CATEGORY_NAME, name);
                  prompt->SendDlgItemMessage(IDOK, BM_CLICK);
                }
            });
          } else {
            m_boxes.Answer(IDOK);
          }
          page.SendDlgItemMessage(static_cast<int>(step.button), BM_CLICK);
        }
      },
      IDOK);
  Doc()->SetModifiedFlag(FALSE);
  Command(ID_EDIT_CATEGORIES);
  std::vector<std::wstring> expected = names;
  expected[1] = L"Renamed";
  expected.erase(expected.begin() + 2);
  expected.push_back(L"Added");
  EXPECT_EQ(CategoryNames(), expected);
  const std::vector<std::wstring> after = EventCategories();
  EXPECT_EQ(std::find(after.begin(), after.end(), deleted), after.end());
  EXPECT_TRUE(Doc()->IsModified());

  EXPECT_EQ(UndoAll(), 1);
  EXPECT_EQ(CategoryNames(), names);
  EXPECT_EQ(EventCategories(), used);
}

// An identifier of no live category of the document (one of another list) counts as none: the entry is
// added, unless it is marked deleted.
TEST_F(MainFrameSettings, EntriesWithoutALiveCategoryAreAddedUnlessDeleted) {
  Start({SampleCopy()});
  const std::vector<std::wstring> names = CategoryNames();
  CCategoryList elsewhere;
  elsewhere.Init();
  OnCategoryDialog(
      [&](CEditCategories& editor) {
        const struct {
          const wchar_t* name;
          bool foreign;
          bool deleted;
        } entries[] = {
            {L"From elsewhere", true, false},
            {L"Fresh", false, false},
            {L"Dropped", false, true},
            {L"Dropped elsewhere", true, true},
        };
        for (const auto& e : entries) {
          CategoryEditEntry entry;
          entry.name = e.name;
          entry.deleted = e.deleted;
          if (e.foreign) entry.category = elsewhere.Add(CCategory(e.name));
          editor.m_Entries.Insert(entry);
        }
      },
      IDOK);
  Command(ID_EDIT_CATEGORIES);
  std::vector<std::wstring> expected = names;
  expected.push_back(L"From elsewhere");
  expected.push_back(L"Fresh");
  EXPECT_EQ(CategoryNames(), expected);
}

TEST_F(MainFrameSettings, CancelledCategoryNamesChangeNothing) {
  Start({SampleCopy()});
  const std::vector<std::wstring> names = CategoryNames();
  const int64_t journal = JournalEnd();
  Doc()->SetModifiedFlag(FALSE);
  testing_support::ScratchFolder folder;
  folder.Put("more.ctg", "Appeal of the stand-alone test\r\n");
  ui::ScriptedFileDialog files;
  files.Choose(folder.Wide("more.ctg"));
  m_boxes.Answer(IDOK);
  int before = 0, listed = 0;
  OnCategoryDialog(
      [&](CEditCategories& editor) {
        before = editor.Page()->m_List.GetCount();
        editor.Page()->SendDlgItemMessage(IDC_CATEGORY_OPEN, BM_CLICK);
        listed = editor.Page()->m_List.GetCount();
      },
      IDCANCEL);
  Command(ID_EDIT_CATEGORIES);
  EXPECT_EQ(listed, before + 1) << "the file's name was listed";
  EXPECT_EQ(CategoryNames(), names);
  EXPECT_EQ(JournalEnd(), journal);
  EXPECT_FALSE(Doc()->IsModified());
}

class MainFrameStartScreen : public MainFrameSettings {
 protected:
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(ExamplePath().parent_path(), ignored);
    MainFrameSettings::TearDown();
  }
  static fs::path ExamplePath() { return fs::path(text::ToUtf8(GetExampleFilePath().GetString())); }
  static void Tick(COpenFileWizard& wizard, bool ticked) {
    wizard.CheckDlgButton(IDC_START_SHOW_EVERY_TIME, ticked ? BST_CHECKED : BST_UNCHECKED);
  }
  static void Choose(COpenFileWizard& wizard, UINT id) { wizard.SendMessage(WM_COMMAND, id); }

};

TEST_F(MainFrameStartScreen, ClearingShowThisEveryTimeKeepsItFromTheNextStart) {
  WriteIni("[APP]\r\nSHOW_WIZARD=1\r\n");
  bool given = false;
  AnswerStartScreen([&](COpenFileWizard& wizard) {
    given = wizard.IsDlgButtonChecked(IDC_START_SHOW_EVERY_TIME) == BST_CHECKED;
    Tick(wizard, false);
    Choose(wizard, IDC_START_CREATE_NEW);
  });
  Start();
  EXPECT_EQ(StartScreensShown(), 1);
  EXPECT_TRUE(given);
  EXPECT_FALSE(ReadShowWizard(Ini()));
  Stop();
  Start();
  mfctest::Pump(200);
  EXPECT_EQ(StartScreensShown(), 1);
}

TEST_F(MainFrameStartScreen, OnlyOKStoresTheBox) {
  const struct {
    UINT command;
    bool box;
    bool stored;
  } cases[] = {{IDOK, false, false}, {IDCANCEL, false, true}, {IDOK, true, true}};
  Start({L"/nosplash"});
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.command << " " << c.box);
    WriteShowWizard(Ini(), true);
      AnswerStartScreen([&](COpenFileWizard& wizard) {
      Tick(wizard, c.box);
      Choose(wizard, c.command);
    });
    Command(ID_START_SCREEN);
    EXPECT_EQ(ReadShowWizard(Ini()), c.stored);
  }
}

// The sample link opens the sample beside the program; a sample that cannot be opened leaves a new empty
// document, not the one the failed open gave up.
TEST_F(MainFrameStartScreen, TheSampleOpensAndAMissingOneLeavesANewEmptyDocument) {
  const struct {
    bool missing;
    bool hasEvents;
  } cases[] = {{false, true}, {true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    Start({L"/nosplash"});
      if (c.missing) {
      const std::wstring missing = text::FromUtf8(m_home.Scratch().Native("missing.kcxp").string());
      // The link shows only for a sample that can be read: the caller is given a path that vanished.
      AnswerStartScreen([missing](COpenFileWizard& wizard) {
        wizard.m_bCreateNew = FALSE;
        wizard.m_strFileToOpen = missing.c_str();
        wizard.EndDialog(IDOK);
      });
    } else {
      fs::create_directories(ExamplePath().parent_path());
      fs::copy_file(fs::path(text::ToUtf8(SampleCopy())), ExamplePath(), fs::copy_options::overwrite_existing);
      AnswerStartScreen([](COpenFileWizard& wizard) { Choose(wizard, IDC_START_VIEW_SAMPLE); });
    }
    Command(ID_START_SCREEN);
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(Doc()->m_events.Length() > 0, c.hasEvents);
    if (c.missing) EXPECT_NE(Doc()->GetPathName(), CString(L"***"));
    else EXPECT_EQ(fs::path(text::ToUtf8(Doc()->GetPathName().GetString())).filename(), ExamplePath().filename());
    Stop();
  }
}

// "Open an Existing Vuruzudo" names no file: the open dialog asks for one.
TEST_F(MainFrameStartScreen, OpenAnExistingAsksForTheFileAndOpensIt) {
  Start({L"/nosplash"});
  ui::ScriptedFileDialog files;
  files.Choose(SampleCopy());
  AnswerStartScreen([](COpenFileWizard& wizard) { Choose(wizard, IDC_START_OPEN_EXISTING); });
  Command(ID_START_SCREEN);
  EXPECT_EQ(files.Requests().size(), 1u);
  ASSERT_NE(Doc(), nullptr);
  EXPECT_GT(Doc()->m_events.Length(), 0);
}

}  // namespace
}  // namespace frametest
