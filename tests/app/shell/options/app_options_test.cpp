// CAppOptions in the INI file: every key written and read back, each key missing in turn, the reading
// rules through Load and through the per-key readers, the order of a save, a save that cannot write,
// and comparison.
#include "app/shell/app_options.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/resources/program_resources.h"
#include "app/shell/app_options_keys.h"
#include "app/shell/app_options_readers.h"
#include "app/shell/data_files.h"
#include "app/shell/program_folders.h"
#include "app/shell/user_folders.h"
#include "platform/io/private_profile.h"
#include "platform/text/encoding.h"
#include "tests/support/user_folders.h"

namespace {

namespace fs = std::filesystem;
using app_options::Value;
using KcxTypes::EVENT_PROPERTY;

// One key: how the test sets its default on a record, reads it alone, and finds it on a record.
struct KeyRow {
  // The name as it stands in section [APP]. The tests also use it to delete the key and to find
  // its row.
  const wchar_t* key;
  // Changes this one field and leaves the rest of the record alone, so it can be applied to a
  // record of distinct values.
  std::function<void(CAppOptions&)> setDefault;
  // Goes through the key's own reader and takes the INI file's path, so Load plays no part in the
  // answer.
  std::function<Value(const wchar_t*)> read;
  std::function<Value(const CAppOptions&)> get;
};

// The INI file lies in the scratch folder, and the paths stored in it lead to folders and a theme
// that really exist there. This matters because the readers replace a path that leads nowhere with
// the default, and a saved value would then not come back.
class AppOptionsTest : public testing::Test {
 protected:
  void SetUp() override {
    yarnlog::RegisterProgramResources();
    fs::create_directories(m_home.Home() / "Documents");
    fs::create_directories(m_home.Home() / "Pictures");
    fs::create_directories(m_home.Scratch().Native("elsewhere/a"));
    fs::create_directories(m_home.Scratch().Native("elsewhere/b"));
    fs::create_directories(m_home.Scratch().Native("elsewhere/c"));
    // The default theme is checked for existence like the folders, so Distinct needs a real file
    // to name.
    m_home.Scratch().Put("elsewhere/Dusk.thm", "theme");
    // The defaults of the path keys are built from these folders. Were they empty, comparing two
    // empty texts would prove nothing.
    ASSERT_FALSE(GetMyVuvazovasFolder(true).IsEmpty());
    ASSERT_FALSE(GetPicturesFolder().IsEmpty());
  }
  CString Ini() const { return CString(m_home.Scratch().Wide("Vuruzudo.INI").c_str()); }
  CString Elsewhere(const std::string& name) const { return CString(m_home.Scratch().Wide("elsewhere/" + name).c_str()); }
  void Put(const std::string& text) const { m_home.Scratch().Put("Vuruzudo.INI", text); }
  std::string File() const { return m_home.Scratch().Get("Vuruzudo.INI"); }

  // A record in which every option differs from its default.
  CAppOptions Distinct() const {
    // A new record is not a record of defaults: its start chart is 4 while the key's default is 0.
    // A value chosen here should differ from both where it can, or a key that was not read would
    // go unnoticed. A new option needs its line here too.
    CAppOptions o;
    o.m_nEventStepOrder = 1;
    o.m_bShowExtraEventInfo = false;
    o.m_InfoPopupColumns.Clear();
    // Two columns, one shown and one hidden, so that a lost order or a lost flag would show in a
    // comparison.
    o.m_InfoPopupColumns.AddColumn(static_cast<EVENT_PROPERTY>(90), true);
    o.m_InfoPopupColumns.AddColumn(KcxTypes::EP_PLACE, false);
    o.m_bShowWizard = false;
    o.m_bOpenLastUsedFile = o.m_bLaunchPdfViewer = true;
    o.m_bAutoArrangeAfterIncrementChange = o.m_bAutoArrangeAfterAxisExpand = true;
    o.m_bDisplayNotifications = false;
    o.m_bDisplayAutoArrangeNotifications = o.m_bDisplayNewChartNotifications = false;
    // Its default is false, unlike that of the other notification flags, so the distinct value is
    // true.
    o.m_bDisplayQlyEventsNotifications = true;
    // The reader accepts 0 to 3; 2 is in that range and is neither the default 0 nor the
    // constructed 4.
    o.m_nStartChart = 2;
    o.m_strDefaultTheme = Elsewhere("Dusk.thm");
    o.m_strFooterText = L"By the firm";
    o.m_bShowGridLines = o.m_bShowBorders = o.m_bShowLegend = false;
    o.m_strVuvazovaPath = Elsewhere("a");
    o.m_strPicturePath = Elsewhere("b");
    o.m_strPublishPath = Elsewhere("c");
    o.m_bChartToHeight = o.m_bChartStep = false;
    o.m_nChartJustify = 0;
    o.m_nChartHighlight = 1;
    o.m_bChartPresent = false;
    // The reader adds "( )b" to a format that lacks it, so the text must contain it already to
    // come back unchanged.
    o.m_strDateFormat = L"yyyy( )b";
    o.m_nCreateChartWith = 1;
    o.m_nChartOrientation = 1;
    o.m_bShowCreateChartWith = false;
    o.m_bUseBce = true;
    o.m_nBarChartAutoArrange = 0;
    o.m_nBarChartAutoArrangeDlg = 3;
    o.m_nTimeIncrementsDisplay = 2;
    o.m_bQlyImportNotify = false;
    o.m_bShowAllColumns = true;
    return o;
  }
  // The distinct record saved, with the three flags Save leaves alone written by their own writers.
  void SaveDistinct() const {
    // A failed ASSERT in this helper ends only the helper; the calling test is marked as failed
    // but goes on.
    CAppOptions options = Distinct();
    ASSERT_TRUE(options.Save(Ini()));
    // These three values must stay equal to the ones Distinct sets, since the tests compare the
    // file with that record.
    ASSERT_TRUE(WriteDisplayAutoArrangeNotifications(Ini(), false));
    ASSERT_TRUE(WriteDisplayNewChartNotifications(Ini(), false));
    ASSERT_TRUE(WriteDisplayQlyEventsNotifications(Ini(), true));
  }
  // The equality operator passes over the wizard flag and three of the notification flags, so they
  // are compared here one by one. Another option left out of the operator would have to be added.
  static bool SameEverywhere(const CAppOptions& a, const CAppOptions& b) {
    return a == b && a.m_bShowWizard == b.m_bShowWizard &&
           a.m_bDisplayAutoArrangeNotifications == b.m_bDisplayAutoArrangeNotifications &&
           a.m_bDisplayNewChartNotifications == b.m_bDisplayNewChartNotifications &&
           a.m_bDisplayQlyEventsNotifications == b.m_bDisplayQlyEventsNotifications;
  }

  testing_support::UserFolders m_home;
};

// Builds a row from the key's text, the end of its reader's name, the record's field and the
// default. For START_CHART the row holds L"START_CHART", sets m_nStartChart to 0, calls
// ReadStartChart and returns m_nStartChart. The lambdas capture nothing, so a default such as
// GetPicturesFolder() is evaluated when setDefault is called and not when the table is built.
#define KEY_ROW(KEY, Name, field, fallback)                                               \
  KeyRow {                                                                                 \
    L##KEY, [](CAppOptions& o) { o.field = fallback; },                                    \
        [](const wchar_t* ini) { return Value(Read##Name(ini)); },                         \
        [](const CAppOptions& o) { return Value(o.field); }                                \
  }

// Every key with its default as the options dialog and the file have always had them.
std::vector<KeyRow> KeyRows() {
  // The tests that go through all keys know only the ones listed here, so a new key needs a row.
  // The popup columns have none, because they are a numbered list in section [EVENT_INFO] and not
  // a single key in [APP].
  return {
      KEY_ROW("EVENT_STEP_ORDER", EventStepOrder, m_nEventStepOrder, 0),
      KEY_ROW("SHOW_EXTRAEVENTINFO", ShowExtraEventInfo, m_bShowExtraEventInfo, true),
      KEY_ROW("SHOW_WIZARD", ShowWizard, m_bShowWizard, true),
      KEY_ROW("OPEN_LAST_USED_FILE", OpenLastUsedFile, m_bOpenLastUsedFile, false),
      KEY_ROW("LAUNCH_PDF_VIEWER", LaunchPdfViewer, m_bLaunchPdfViewer, false),
      KEY_ROW("AUTO_ARRANGE_AFTER_INCREMENT_CHANGE", AutoArrangeAfterIncrementChange,
               m_bAutoArrangeAfterIncrementChange, false),
      KEY_ROW("AUTO_ARRANGE_AFTER_AXIS_EXPAND", AutoArrangeAfterAxisExpand, m_bAutoArrangeAfterAxisExpand, false),
      KEY_ROW("DISPLAY_NOTIFICATIONS", DisplayNotifications, m_bDisplayNotifications, true),
      KEY_ROW("DISPLAY_AUTOARRANGE_NOTIFICATIONS", DisplayAutoArrangeNotifications, m_bDisplayAutoArrangeNotifications,
               true),
      KEY_ROW("DISPLAY_NEWCHART_NOTIFICATIONS", DisplayNewChartNotifications, m_bDisplayNewChartNotifications, true),
      KEY_ROW("DISPLAY_QLY_EVENTS_NOTIFICATIONS", DisplayQlyEventsNotifications, m_bDisplayQlyEventsNotifications,
               false),
      KEY_ROW("START_CHART", StartChart, m_nStartChart, 0),
      KEY_ROW("DEFAULT_THEME", DefaultTheme, m_strDefaultTheme, GetProgramThemesFolder() + L"Tranquil.thm"),
      KEY_ROW("FOOTER_TEXT", FooterText, m_strFooterText, L"Produced on @TODAY."),
      KEY_ROW("SHOW_GRIDLINES", ShowGridLines, m_bShowGridLines, true),
      KEY_ROW("SHOW_BORDERS", ShowBorders, m_bShowBorders, true),
      KEY_ROW("SHOW_LEGEND", ShowLegend, m_bShowLegend, true),
      KEY_ROW("VUVAZOVA_PATH", VuvazovaPath, m_strVuvazovaPath, GetMyVuvazovasFolder(false)),
      KEY_ROW("PICTURE_PATH", PicturePath, m_strPicturePath, GetPicturesFolder()),
      KEY_ROW("PUBLISH_PATH", PublishPath, m_strPublishPath, GetMyVuvazovasFolder(false)),
      KEY_ROW("CHART_TO_HEIGHT", ChartToHeight, m_bChartToHeight, true),
      KEY_ROW("CHART_STEP", ChartStep, m_bChartStep, true),
      KEY_ROW("CHART_JUSTIFY", ChartJustify, m_nChartJustify, 2),
      KEY_ROW("CHART_HIGHLIGHT", ChartHighlight, m_nChartHighlight, 2),
      KEY_ROW("CHART_PRESENT", ChartPresent, m_bChartPresent, true),
      KEY_ROW("DATE_FORMAT", DateFormat, m_strDateFormat, L"mmm( )dd( )yyyy( )b"),
      KEY_ROW("CREATE_CHART_WITH", CreateChartWith, m_nCreateChartWith, 0),
      KEY_ROW("CHART_ORIENTATION", ChartOrientation, m_nChartOrientation, 0),
      KEY_ROW("SHOW_CREATE_CHART_WITH", ShowCreateChartWith, m_bShowCreateChartWith, true),
      KEY_ROW("USE_BCE", UseBce, m_bUseBce, false),
      KEY_ROW("BAR_CHART_AUTOARRANGE", BarChartAutoArrange, m_nBarChartAutoArrange, 1),
      KEY_ROW("BAR_CHART_AUTOARRANGE_DLG", BarChartAutoArrangeDlg, m_nBarChartAutoArrangeDlg, 1),
      KEY_ROW("TIME_INCREMENTS_DISPLAY", TimeIncrementsDisplay, m_nTimeIncrementsDisplay, 0),
      KEY_ROW("QLY_IMPORT_NOTIFY", QlyImportNotify, m_bQlyImportNotify, true),
      KEY_ROW("SHOW_ALL_COLUMNS", ShowAllColumns, m_bShowAllColumns, false),
  };
}
#undef KEY_ROW  // the files compiled after this one in a unity build never see it

TEST_F(AppOptionsTest, EveryKeyWrittenComesBackInAnotherProcess) {
  // Written before the child process starts, which then finds the complete file on the disk.
  SaveDistinct();
  // The child can answer only by its exit code, as an EXPECT failing there would not reach this
  // process. It ends with 0 when both Load and every single reader agree with this record.
  const CAppOptions expected = Distinct();
  // A child process has no parsed copy of the file: it reads what is on the disk.
  EXPECT_EXIT(
      {
        CAppOptions loaded;
        loaded.Load(Ini());
        bool alone = true;
        for (const KeyRow& row : KeyRows()) alone = alone && row.read(Ini()) == row.get(expected);
        _exit(SameEverywhere(loaded, expected) && alone ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(AppOptionsTest, EachMissingKeyGivesItsDefaultThroughLoadAndItsReader) {
  SaveDistinct();
  // Kept so that each round starts from the complete file and has exactly one key missing.
  const std::string full = File();
  for (const KeyRow& row : KeyRows()) {
    Put(full);
    // A null value deletes the key. In the round for START_CHART the file loses that line only, so
    // the expected record is Distinct with m_nStartChart 0 in place of 2; a wrong value in another
    // field fails the comparison as well.
    ASSERT_TRUE(WritePrivateProfileStringW(L"APP", row.key, nullptr, Ini()));
    CAppOptions expected = Distinct();
    row.setDefault(expected);
    // A new record each time, so that no value of the round before can pass for one that Load has
    // set.
    CAppOptions loaded;
    loaded.Load(Ini());
    EXPECT_TRUE(SameEverywhere(loaded, expected)) << text::ToUtf8(row.key);
    EXPECT_TRUE(row.read(Ini()) == row.get(expected)) << text::ToUtf8(row.key);
  }
  // No file at all: every default, the popup columns their own default set.
  fs::remove(m_home.Scratch().Native("Vuruzudo.INI"));
  // Every field that takes part in the comparison is set by a row below or by the columns'
  // assignment, so nothing of the construction state is left in it.
  CAppOptions expected;
  for (const KeyRow& row : KeyRows()) row.setDefault(expected);
  // A newly constructed record holds no popup columns, so the default set has to come from a
  // collection made on its own.
  expected.m_InfoPopupColumns = CInfoPopupColumnsCollection();
  CAppOptions loaded;
  // A missing file is no failure: Load answers true and gives the defaults.
  EXPECT_TRUE(loaded.Load(Ini()));
  EXPECT_TRUE(SameEverywhere(loaded, expected));
}

TEST_F(AppOptionsTest, ReadingRulesHoldThroughLoadAndThroughEachReader) {
  // Made and removed again, so that the path surely leads nowhere.
  fs::create_directories(m_home.Scratch().Native("gone"));
  const std::string gone = m_home.Scratch().Native("gone").string();
  fs::remove(gone);
  // One existing file serves two cases: as a picture folder it is refused because it is no folder,
  // as a theme it is accepted.
  const std::string file = m_home.Scratch().Native("elsewhere/Dusk.thm").string();
  // With "( )b" added, 256 letters would make 260 characters. The expected text ends after 258,
  // two characters into the addition.
  const std::wstring longFormat(256, L'd');
  // A number out of range gives the default: START_CHART takes 0 to 3, so 7 and -1 both become 0.
  // EVENT_STEP_ORDER=5 is different, as it becomes 1 and not the default 0. A flag is true for a
  // number other than zero, as 7 shows. A date format that has "( )b" anywhere, even at its start,
  // is left as it is. A path that is empty, leads nowhere or is of the wrong kind gives the
  // default.
  const struct {
    std::string line;
    const wchar_t* key;
    Value expected;
  } cases[] = {
      {"START_CHART=7", L"START_CHART", 0},
      {"START_CHART=3", L"START_CHART", 3},
      {"START_CHART=-1", L"START_CHART", 0},
      {"CREATE_CHART_WITH=2", L"CREATE_CHART_WITH", 0},
      {"CREATE_CHART_WITH=1", L"CREATE_CHART_WITH", 1},
      {"EVENT_STEP_ORDER=5", L"EVENT_STEP_ORDER", 1},
      {"SHOW_LEGEND=0", L"SHOW_LEGEND", false},
      {"SHOW_LEGEND=7", L"SHOW_LEGEND", true},
      {"DATE_FORMAT=dd mmm yyyy", L"DATE_FORMAT", CString(L"dd mmm yyyy( )b")},
      {"DATE_FORMAT=( )b yyyy", L"DATE_FORMAT", CString(L"( )b yyyy")},
      {"DATE_FORMAT=" + text::ToUtf8(longFormat), L"DATE_FORMAT", CString((longFormat + L"( ").c_str())},
      {"PICTURE_PATH=" + gone, L"PICTURE_PATH", GetPicturesFolder()},
      {"PICTURE_PATH=" + file, L"PICTURE_PATH", GetPicturesFolder()},
      {"VUVAZOVA_PATH=", L"VUVAZOVA_PATH", GetMyVuvazovasFolder(false)},
      {"DEFAULT_THEME=" + gone + "/Missing.thm", L"DEFAULT_THEME", GetProgramThemesFolder() + L"Tranquil.thm"},
      {"DEFAULT_THEME=" + file, L"DEFAULT_THEME", CString(text::FromUtf8(file).c_str())},
  };
  // Kept for the whole test, because the row found for each case is a pointer into this vector.
  const std::vector<KeyRow> rows = KeyRows();
  for (const auto& c : cases) {
    // The file holds the case's line and no other key, so the value can come only from that line
    // or from the default.
    Put("[APP]\r\n" + c.line + "\r\n");
    const KeyRow* row = nullptr;
    for (const KeyRow& r : rows)
      if (std::wstring(r.key) == c.key) row = &r;
    // A key in the cases that matches no row stops the test here, before the null pointer is used.
    ASSERT_NE(row, nullptr) << c.line;
    CAppOptions loaded;
    loaded.Load(Ini());
    EXPECT_TRUE(row->get(loaded) == c.expected) << c.line;
    // The reader on its own must apply the same rule as Load, so both are held to the same
    // expected value.
    EXPECT_TRUE(row->read(Ini()) == c.expected) << c.line;
  }
}

TEST_F(AppOptionsTest, PopupColumnsSkipAMissingIdAndAnEmptyListLeavesTheSavedOnes) {
  // Of the size of 3, column 1 is Notes and shown, column 2 has a display flag but no id and is
  // skipped, and column 3 is id 90 and hidden. Column 4 lies beyond the size and is not read. Two
  // columns remain, closed up to positions 0 and 1.
  Put("[EVENT_INFO]\r\nEVENTINFO_SIZE=3\r\nCOLUMN_ID_1=6\r\nCOLUMN_DISPLAY_1=1\r\nCOLUMN_DISPLAY_2=1\r\n"
      "COLUMN_ID_3=90\r\nCOLUMN_DISPLAY_3=0\r\nCOLUMN_ID_4=7\r\nCOLUMN_DISPLAY_4=1\r\n");
  CAppOptions loaded;
  loaded.Load(Ini());
  // It has to stop the test when the count is wrong, since GetAt below relies on both positions.
  ASSERT_EQ(loaded.m_InfoPopupColumns.GetCount(), 2u);
  EXPECT_EQ(loaded.m_InfoPopupColumns.GetAt(0).GetProperty(), KcxTypes::EP_NOTES);
  EXPECT_TRUE(loaded.m_InfoPopupColumns.GetAt(0).IsShown());
  EXPECT_EQ(loaded.m_InfoPopupColumns.GetAt(1).GetProperty(), static_cast<EVENT_PROPERTY>(90));
  EXPECT_FALSE(loaded.m_InfoPopupColumns.GetAt(1).IsShown());

  // A size far beyond the keys there are reads only what is there, and at once.
  Put("[EVENT_INFO]\r\nEVENTINFO_SIZE=2147483646\r\nCOLUMN_ID_2147483646=9\r\ncolumn_id_12=5\r\nCOLUMN_ID_012=7\r\n");
  // The same record is loaded again: the columns read before are replaced, or there would be four.
  loaded.Load(Ini());
  // The key in small letters counts as column 12 and comes before the one numbered 2147483646.
  // COLUMN_ID_012 adds no column, because the number 12 is not written with a leading zero.
  ASSERT_EQ(loaded.m_InfoPopupColumns.GetCount(), 2u);
  EXPECT_EQ(loaded.m_InfoPopupColumns.GetAt(0).GetProperty(), KcxTypes::EP_PLACE);
  EXPECT_EQ(loaded.m_InfoPopupColumns.GetAt(1).GetProperty(), KcxTypes::EP_CATEGORY);

  // Saved empty, the columns saved before stay in the file and come back.
  Put("");
  CAppOptions saved = Distinct();
  // This save puts the two columns into the file; the next one, with an empty list, must leave
  // that section alone.
  ASSERT_TRUE(saved.Save(Ini()));
  saved.m_InfoPopupColumns.Clear();
  ASSERT_TRUE(saved.Save(Ini()));
  // Until now the record held Place and Category, so the distinct columns can have come only from
  // the file.
  loaded.Load(Ini());
  EXPECT_FALSE(loaded.m_InfoPopupColumns != Distinct().m_InfoPopupColumns);
}

TEST_F(AppOptionsTest, SaveWritesTheKeysInTheirOrderAndNeverTheNotificationFlags) {
  // The three flags that Save leaves out differ from their defaults here, and still no line for
  // them may appear in the file.
  CAppOptions options = Distinct();
  ASSERT_TRUE(options.Save(Ini()));
  // The scratch folder's place changes from run to run, so the paths are put into the expected
  // text.
  const std::string a = text::ToUtf8(Elsewhere("a").str()), b = text::ToUtf8(Elsewhere("b").str()),
                    c = text::ToUtf8(Elsewhere("c").str()), theme = text::ToUtf8(Elsewhere("Dusk.thm").str());
  // The whole file is compared, so a key that is added, moved or written twice fails the test, as
  // does a line end other than CR LF. SHOW_EXTRAEVENTINFO stands between the borders and the
  // legend, and a new key in Save needs its place in this text.
  EXPECT_EQ(File(),
            "[APP]\r\nOPEN_LAST_USED_FILE=1\r\nLAUNCH_PDF_VIEWER=1\r\nAUTO_ARRANGE_AFTER_INCREMENT_CHANGE=1\r\n"
            "AUTO_ARRANGE_AFTER_AXIS_EXPAND=1\r\nDISPLAY_NOTIFICATIONS=0\r\nUSE_BCE=1\r\nSTART_CHART=2\r\n"
            "DEFAULT_THEME=" + theme + "\r\nFOOTER_TEXT=By the firm\r\nSHOW_GRIDLINES=0\r\nSHOW_BORDERS=0\r\n"
            "SHOW_EXTRAEVENTINFO=0\r\nSHOW_LEGEND=0\r\nVUVAZOVA_PATH=" + a + "\r\nPICTURE_PATH=" + b +
            "\r\nPUBLISH_PATH=" + c + "\r\nCHART_TO_HEIGHT=0\r\nCHART_STEP=0\r\nCHART_JUSTIFY=0\r\n"
            "CHART_HIGHLIGHT=1\r\nCHART_PRESENT=0\r\nDATE_FORMAT=yyyy( )b\r\nCREATE_CHART_WITH=1\r\n"
            "SHOW_CREATE_CHART_WITH=0\r\nBAR_CHART_AUTOARRANGE=0\r\nBAR_CHART_AUTOARRANGE_DLG=3\r\n"
            "TIME_INCREMENTS_DISPLAY=2\r\nQLY_IMPORT_NOTIFY=0\r\nCHART_ORIENTATION=1\r\nEVENT_STEP_ORDER=1\r\n"
            "SHOW_WIZARD=0\r\nSHOW_ALL_COLUMNS=1\r\n"
            "[EVENT_INFO]\r\nEVENTINFO_SIZE=2\r\nCOLUMN_ID_1=90\r\nCOLUMN_DISPLAY_1=1\r\nCOLUMN_ID_2=5\r\n"
            "COLUMN_DISPLAY_2=0\r\n");
}

TEST_F(AppOptionsTest, ASaveThatCannotWriteTheFileAnswersFalseAndLeavesIt) {
  Put("[APP]\r\nSTART_CHART=1\r\n");
  // The permissions are taken away only after the file is written; without write permission Save
  // can read the file but not replace its contents.
  fs::permissions(m_home.Scratch().Native("Vuruzudo.INI"), fs::perms::owner_read | fs::perms::group_read);
  CAppOptions options = Distinct();
  EXPECT_FALSE(options.Save(Ini()));
  // Every option differs from the file, so even a partly written save would show in the text.
  EXPECT_EQ(File(), "[APP]\r\nSTART_CHART=1\r\n");
}

TEST_F(AppOptionsTest, RecordsCompareOverTheJournaledOptionsOnly) {
  const CAppOptions base = Distinct();
  CAppOptions other = base;
  // The undo record leaves these options out, so a change to them alone must not make two records
  // differ.
  other.m_bShowWizard = !other.m_bShowWizard;
  other.m_bDisplayQlyEventsNotifications = !other.m_bDisplayQlyEventsNotifications;
  EXPECT_TRUE(base == other);
  EXPECT_FALSE(base != other);
  // Each change must give its field a value other than the one in Distinct, or the records would
  // stay equal: the start chart, for example, goes from 2 to 3. The date format changes in nothing
  // but the case of its letters. An option added to the comparison needs a line here.
  const std::vector<std::function<void(CAppOptions&)>> changes = {
      [](CAppOptions& o) { o.m_nEventStepOrder = 0; },
      [](CAppOptions& o) { o.m_bShowExtraEventInfo = true; },
      [](CAppOptions& o) { o.m_InfoPopupColumns.ToggleShown(1); },
      [](CAppOptions& o) { o.m_bOpenLastUsedFile = false; },
      [](CAppOptions& o) { o.m_bLaunchPdfViewer = false; },
      [](CAppOptions& o) { o.m_bAutoArrangeAfterIncrementChange = false; },
      [](CAppOptions& o) { o.m_bAutoArrangeAfterAxisExpand = false; },
      [](CAppOptions& o) { o.m_bDisplayNotifications = true; },
      [](CAppOptions& o) { o.m_nStartChart = 3; },
      [](CAppOptions& o) { o.m_strDefaultTheme = L"x"; },
      [](CAppOptions& o) { o.m_strFooterText = L"by the Firm"; },  // texts compare with case
      [](CAppOptions& o) { o.m_bShowGridLines = true; },
      [](CAppOptions& o) { o.m_bShowBorders = true; },
      [](CAppOptions& o) { o.m_bShowLegend = true; },
      [](CAppOptions& o) { o.m_strVuvazovaPath = L"x"; },
      [](CAppOptions& o) { o.m_strPicturePath = L"x"; },
      [](CAppOptions& o) { o.m_strPublishPath = L"x"; },
      [](CAppOptions& o) { o.m_bChartToHeight = true; },
      [](CAppOptions& o) { o.m_bChartStep = true; },
      [](CAppOptions& o) { o.m_nChartJustify = 2; },
      [](CAppOptions& o) { o.m_nChartHighlight = 2; },
      [](CAppOptions& o) { o.m_bChartPresent = true; },
      [](CAppOptions& o) { o.m_strDateFormat = L"YYYY( )b"; },
      [](CAppOptions& o) { o.m_nCreateChartWith = 0; },
      [](CAppOptions& o) { o.m_nChartOrientation = 0; },
      [](CAppOptions& o) { o.m_bShowCreateChartWith = true; },
      [](CAppOptions& o) { o.m_bUseBce = false; },
      [](CAppOptions& o) { o.m_nBarChartAutoArrange = 1; },
      [](CAppOptions& o) { o.m_nBarChartAutoArrangeDlg = 1; },
      [](CAppOptions& o) { o.m_nTimeIncrementsDisplay = 0; },
      [](CAppOptions& o) { o.m_bQlyImportNotify = true; },
      [](CAppOptions& o) { o.m_bShowAllColumns = false; },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    // A new copy for each change, so that one field alone accounts for the difference.
    CAppOptions changed = base;
    changes[i](changed);
    // Both operators are tried, with the changed record once on the right and once on the left.
    // The number printed on failure is the place in the list above, counted from 0, so 8 is the
    // start chart.
    EXPECT_TRUE(base != changed) << i;
    EXPECT_FALSE(changed == base) << i;
  }
}

TEST_F(AppOptionsTest, TheFolderOptionsComeFromTheProgramsIniFile) {
  // The functions under test take no path and read the program's own INI file, so the values have
  // to be written there and not to Ini().
  const CString ini = GetAppIniFilePath();
  ASSERT_FALSE(ini.IsEmpty());
  ASSERT_TRUE(WriteVuvazovaPath(ini, Elsewhere("a")));
  ASSERT_TRUE(WritePublishPath(ini, Elsewhere("c")));
  // No folder of that name was made in SetUp, so the option falls back to the user's pictures
  // folder.
  ASSERT_TRUE(WritePicturePath(ini, Elsewhere("gone")));
  EXPECT_EQ(GetVuvazovaPathOption(), Elsewhere("a"));
  EXPECT_EQ(GetPublishPathOption(), Elsewhere("c"));
  EXPECT_EQ(GetPicturePathOption(), GetPicturesFolder());
}

TEST_F(AppOptionsTest, TheConstructionStateIsNeutralAndTheTableFollowsTheRecord) {
  // The state before Load or SetDefaults is not the set of defaults: the start chart is 4 and not
  // 0, the justification 3 and not 2, the texts are empty and there are no popup columns.
  const CAppOptions fresh;
  EXPECT_EQ(fresh.whoAmI(), CString(L"CAppOptions"));
  EXPECT_EQ(fresh.getType(), KcxTypes::KCX_CAppOptions);
  EXPECT_EQ(fresh.m_nStartChart, 4);
  EXPECT_EQ(fresh.m_nChartJustify, 3);
  EXPECT_EQ(fresh.m_nChartHighlight, 2);
  EXPECT_FALSE(fresh.m_bDisplayNotifications || fresh.m_bShowGridLines || fresh.m_bChartPresent);
  EXPECT_TRUE(fresh.m_bShowWizard && fresh.m_bShowCreateChartWith && fresh.m_bQlyImportNotify);
  EXPECT_TRUE(fresh.m_strDateFormat.IsEmpty() && fresh.m_strFooterText.IsEmpty());
  EXPECT_EQ(fresh.m_InfoPopupColumns.GetCount(), 0u);
  // SetDefaults leaves the three notification flags as they were; Clear brings the state back.
  CAppOptions options = Distinct();
  // Starting from Distinct makes the effect visible: the general notification flag goes from false
  // to its default true, while the flags left alone keep values opposite to their defaults.
  options.SetDefaults();
  EXPECT_FALSE(options.m_bDisplayAutoArrangeNotifications);
  EXPECT_TRUE(options.m_bDisplayQlyEventsNotifications);
  EXPECT_TRUE(options.m_bDisplayNotifications);
  options.Clear();
  // Clear, unlike SetDefaults, resets the three notification flags as well, which the equality
  // operator alone would not show.
  EXPECT_TRUE(SameEverywhere(options, fresh));
  // Each entry stands at the position its id names, so an id can index the table directly. A key
  // added to one of the two must take the same place in the other.
  for (size_t i = 0; i < app_options::Keys().size(); ++i) {
    EXPECT_EQ(static_cast<size_t>(app_options::Keys()[i].id), i);
  }
}

}  // namespace
