// The charts of a people-search download: made with their names, titles, categories, themes and icons,
// under the download's theme while they are made, the user's DEFAULT_THEME back however the step ends,
// and names from the file kept inside the folders they are looked up in.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/resources/resource_ids.h"
#include "app/shell/data_files.h"
#include "app/shell/path_names.h"
#include "app/shell/program_folders.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_event.h"
#include "core/events/event.h"
#include "core/styles/theme.h"
#include "platform/io/private_profile.h"
#include "platform/mfc/resources.h"
#include "tests/app/shell/document_import_fixture.h"

namespace {

namespace fs = std::filesystem;
using doc_test::DocumentImport;

fs::path ProgramFolder() { return fs::path(text::ToUtf8(GetProgramFolder().GetString())); }

// A folder (made) or a file (its folder made) beside the program for the life of the test.
class BesideProgram {
 public:
  explicit BesideProgram(const std::string& name) : m_path(ProgramFolder() / name) {
    fs::create_directories(m_path.has_extension() ? m_path.parent_path() : m_path);
  }
  ~BesideProgram() { fs::remove_all(m_path); }
  BesideProgram(const BesideProgram&) = delete;
  BesideProgram& operator=(const BesideProgram&) = delete;
  const fs::path& Path() const { return m_path; }

 private:
  fs::path m_path;
};

void WriteTheme(const fs::path& path) {
  CTheme theme;
  wchar_t error[256] = L"";
  ASSERT_GT(theme.Write(text::FromUtf8(path.string()).c_str(), error, 256), 0);
}

std::string Chart(const std::string& elements) { return "<chart>" + elements + "</chart>"; }

std::string Download(const std::string& charts) {
  return "<?xml version=\"1.0\"?>\n<download>\n"
         "<settings><setting><name>column.place</name><value>Birthplace</value></setting></settings>\n"
         "<charts>" + charts + "</charts>\n"
         "<event><name>Born</name><startdate>1900-01-02</startdate><category>Births</category></event>\n"
         "<event><name>Wed</name><startdate>1925-06-01</startdate><category>Marriages</category></event>\n"
         "<event><name>Hidden</name><startdate>1930-01-01</startdate><category>../Secret</category></event>\n"
         "</download>\n";
}

class DownloadCharts : public DocumentImport {
 protected:
  int Import(const std::string& charts) {
    m_home.Scratch().Put("people.kxm", Download(charts));
    return m_doc->ImportFile(m_home.Scratch().Wide("people.kxm").c_str(), nullptr);
  }
  CChartStack& Stack() { return *m_doc->m_events.m_ChartStack; }
  CReportEngine& ChartAt(int n) { return *Stack()[n].GetActiveChart(); }
  bool Usable(int chart, const wchar_t* name) {
    for (int32_t i = 0; i < m_doc->m_events.Length(); ++i) {
      const cEVENT& event = m_doc->m_events[i];
      if (event.Extractor(KcxTypes::EP_NAME) == name) return ChartAt(chart).GetUseable(event) != 0;
    }
    ADD_FAILURE() << text::ToUtf8(name);
    return false;
  }
  // The icon file of each event of the chart, by the event's name.
  std::map<std::wstring, std::wstring> Icons(int chart) {
    ARRAY<CGEVENT*> events;
    ChartAt(chart).GetAllGraphicEvents(events);
    std::map<std::wstring, std::wstring> icons;
    for (int32_t i = 0; i < events.Length(); ++i)
      icons[events[i]->GetEvent()->Extractor(KcxTypes::EP_NAME)] = events[i]->GetIconFileName().GetString();
    return icons;
  }
  std::optional<std::wstring> DefaultTheme() {
    return io::ReadProfileValue(GetAppIniFilePath().str(), L"APP", L"DEFAULT_THEME");
  }
  size_t ThemeNotFoundBoxes() {
    size_t n = 0;
    for (const auto& box : m_boxes.Shown()) n += box.text == LoadStringResource(IDS_THEME_NOT_FOUND).str();
    return n;
  }
};

TEST_F(DownloadCharts, EachChartIsMadeWithItsNameTitleCategoriesThemeAndIcons) {
  const BesideProgram themes("Themes"), icons("Icons");
  WriteTheme(themes.Path() / "Family Tree.thm");
  const std::wstring userTheme = m_home.Scratch().Wide("Mine.thm");
  WriteTheme(m_home.Scratch().Native("Mine.thm"));
  WritePrivateProfileStringW(L"APP", L"DEFAULT_THEME", userTheme.c_str(), GetAppIniFilePath());

  ASSERT_NE(Import(Chart("<name>Family</name><type>1</type><title>The Family</title>"
                         "<categories><category>births</category><category>Deaths</category></categories>"
                         "<theme>Family Tree</theme><legend>1</legend><icons>True</icons>") +
                   Chart("<name>Everyone</name><icons>yes</icons>")),
            0);
  EXPECT_EQ(m_doc->m_strCustomHeading, L"Birthplace");
  EXPECT_EQ(m_doc->GetColumnTitle(KcxTypes::EP_PLACE), L"Birthplace");
  // The new document's own chart made way for the download's.
  ASSERT_EQ(Stack().Length(), 3);
  EXPECT_EQ(std::wstring(Stack()[1].GetName()), L"Family");
  EXPECT_EQ(std::wstring(Stack()[2].GetName()), L"Everyone");
  EXPECT_EQ(m_doc->GetCurrentChartIndex(), 1);
  EXPECT_EQ(std::wstring(ChartAt(1).GetTitle().GetText().GetText().GetString()), L"The Family");
  EXPECT_TRUE(ChartAt(1).IsArrangeOnFirstPaint());
  EXPECT_TRUE(ChartAt(1).GetLegend().IsVisible());
  EXPECT_FALSE(ChartAt(1).GetFooter().IsVisible());

  // Categories by name, case ignored; a chart without them charts every event.
  EXPECT_TRUE(Usable(1, L"Born"));
  EXPECT_FALSE(Usable(1, L"Wed"));
  EXPECT_TRUE(Usable(2, L"Wed"));
  EXPECT_EQ(ThemeNotFoundBoxes(), 0u);
  ASSERT_NE(m_doc->m_pPendingTheme, nullptr) << "the chart's theme file was read";

  // "True" in any case names each event's category picture in "Icons", the name kept inside it; "yes"
  // is no "true".
  const std::wstring iconsFolder = text::FromUtf8(icons.Path().string());
  const std::map<std::wstring, std::wstring> expected = {
      {L"Born", AppendPathComponent(iconsFolder.c_str(), L"Births.png").GetString()},
      {L"Wed", AppendPathComponent(iconsFolder.c_str(), L"Marriages.png").GetString()},
      {L"Hidden", AppendPathComponent(iconsFolder.c_str(), L"Secret.png").GetString()}};
  EXPECT_EQ(Icons(1), expected);
  EXPECT_EQ(Icons(2), (std::map<std::wstring, std::wstring>{{L"Born", L""}, {L"Wed", L""}, {L"Hidden", L""}}));

  EXPECT_EQ(DefaultTheme(), userTheme) << "the user's default theme is back";
}

TEST_F(DownloadCharts, WithoutAnIconsFolderNoChartGetsIcons) {
  ASSERT_TRUE(GetProgramIconsFolder().IsEmpty());
  ASSERT_NE(Import(Chart("<name>Family</name><icons>TRUE</icons>")), 0);
  EXPECT_EQ(Icons(1), (std::map<std::wstring, std::wstring>{{L"Born", L""}, {L"Wed", L""}, {L"Hidden", L""}}));
}

TEST_F(DownloadCharts, AThemeNameReadsNothingOutsideTheThemesFolder) {
  const BesideProgram themes("Themes"), outside("x.thm"), nested("Themes/sub/x.thm");
  WriteTheme(outside.Path());
  WriteTheme(nested.Path());
  for (const char* name : {"../x", "..\\x", "sub/x"}) {
    m_doc->ClearPendingTheme();
    const size_t before = ThemeNotFoundBoxes();
    ASSERT_NE(Import(Chart(std::string("<name>Family</name><theme>") + name + "</theme>")), 0) << name;
    EXPECT_EQ(ThemeNotFoundBoxes(), before + 1) << name;
    EXPECT_EQ(m_doc->m_pPendingTheme, nullptr) << name;
  }
}

TEST_F(DownloadCharts, TheUsersDefaultThemeIsBackWhenTheChartsStopHalfWay) {
  ASSERT_FALSE(DefaultTheme()) << "the user has set none";
  // More charts than a document takes: making them stops at the full stack.
  std::string charts;
  for (int i = 0; i < 100; ++i) charts += Chart("<name>Chart " + std::to_string(i) + "</name>");
  ASSERT_NE(Import(charts), 0);
  EXPECT_EQ(Stack().Length(), 99);
  EXPECT_EQ(m_boxes.Shown().back().text, LoadStringResource(IDS_MAX_CHARTS).str());
  EXPECT_FALSE(DefaultTheme()) << "none again, not the download's";
}

}  // namespace
