// The charts a people-search download defines, made after its events are in: each a new time-line
// chart with its name, title, categories, theme, legend and icons, under the download's own theme.
#include <optional>
#include <string>

#include "app/mainwnd/chart_mgmt_wnd.h"
#include "app/mainwnd/main_frame.h"
#include "app/shell/app_options.h"
#include "app/shell/data_files.h"
#include "app/shell/document_hints.h"
#include "app/shell/frame_messages.h"
#include "app/shell/path_names.h"
#include "app/shell/program_folders.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_event.h"
#include "core/events/event.h"
#include "core/foundations/journal_guard.h"
#include "core/import/vuvazova_importer.h"
#include "platform/io/private_profile.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/win_app.h"
#include "platform/text/case_fold.h"

namespace {

using KcxChartTypes::CHART_PROPERTY;

constexpr const wchar_t* kDefaultThemeSection = L"APP";
constexpr const wchar_t* kDefaultThemeKey = L"DEFAULT_THEME";

// While the download's charts are made, new charts take the download's theme: the shared INI file's
// DEFAULT_THEME names it. The user's value goes back as soon as the charts are made, and on every
// way out before that.
class DownloadThemeAsDefault {
 public:
  DownloadThemeAsDefault()
      : m_ini(GetAppIniFilePath()), m_kept(io::ReadProfileValue(m_ini.str(), kDefaultThemeSection, kDefaultThemeKey)) {
    CAppOptions options;
    options.SetDefaults();
    options.Load(m_ini);
    const CString download = AppendPathComponent(GetPathFolder(options.m_strDefaultTheme), L"KW Overall.thm");
    WritePrivateProfileStringW(kDefaultThemeSection, kDefaultThemeKey, download, m_ini);
  }
  ~DownloadThemeAsDefault() { Restore(); }
  DownloadThemeAsDefault(const DownloadThemeAsDefault&) = delete;
  DownloadThemeAsDefault& operator=(const DownloadThemeAsDefault&) = delete;

  void Restore() {
    if (m_bRestored) return;
    m_bRestored = true;
    WritePrivateProfileStringW(kDefaultThemeSection, kDefaultThemeKey, m_kept ? m_kept->c_str() : nullptr, m_ini);
  }

 private:
  CString m_ini;
  std::optional<std::wstring> m_kept;  // nothing: the file had no value
  bool m_bRestored = false;
};

// A name from the download as one file name: no separators, no "..", so that it names a file inside
// the folder it is joined to.
CString DownloadNameAsFileName(const std::wstring& name) {
  std::wstring plain;
  for (const wchar_t c : name) {
    if (c != L'/' && c != L'\\') plain += c;
  }
  for (size_t at = plain.find(L".."); at != std::wstring::npos; at = plain.find(L"..")) plain.erase(at, 2);
  return plain.c_str();
}

bool InCategories(const ARRAY<std::wstring>& names, const wchar_t* category) {
  for (int32_t i = 0; i < names.Length(); ++i) {
    if (text::EqualsNoCase(names[i], category ? category : L"")) return true;
  }
  return false;
}

void ShowCategoryIcons(CReportEngine& chart, const CString& iconsFolder) {
  ARRAY<CGEVENT*> events;
  chart.GetAllGraphicEvents(events);
  for (int32_t i = 0; i < events.Length(); ++i) {
    CGEVENT& event = *events[i];
    const cEVENT* parent = event.GetEvent();
    const CString name = DownloadNameAsFileName(parent ? parent->GetCategoryDesc() : L"") + L".png";
    event.SetIconFileName(AppendPathComponent(iconsFolder, name));
    event.GetIcon().Show(true);
    event.LoadEventIcon();
  }
}

}  // namespace

void CYarnlogDoc::MakeDownloadCharts(import::VuvazovaImporter& importer) {
  DownloadThemeAsDefault theme;
  m_strCustomHeading = importer.GetCustomHeading(KcxTypes::EP_PLACE).c_str();
  if (const auto place = m_columns.GetColumnByID(KcxTypes::EP_PLACE)) place->SetTitle(m_strCustomHeading.GetString());

  CChartStack& stack = *m_events.m_ChartStack;
  DeleteChart(1);
  stack[0].Clear();
  stack[0].ResetChartViewPtrs();
  stack[0].ResetEventArrayPtrs(false);

  ARRAY<ARRAY<CHART_PROPERTY>> properties;
  ARRAY<ARRAY<std::wstring>> values;
  importer.importCharts(properties, values);
  auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
  CChartMgmtWnd* pane = frame ? &frame->GetChartListWnd() : nullptr;
  for (int32_t c = 0; c < properties.Length(); ++c) {
    const int made = NewChart(0);
    if (made < 0) return;  // the stack is full
    if (pane) pane->RefreshList();
    const int before = GetCurrentChartIndex();
    SelectChartByNumber(made);
    if (pane) pane->DropChartThumbnail(before);
    CReportEngine* chart = GetActiveChart();
    if (!chart) continue;
    ApplyDownloadChart(*chart, stack[0], properties[c], values[c]);
    if (pane) {
      pane->Invalidate();
      pane->RefreshList();
    }
  }
  theme.Restore();

  CWaitCursor wait;
  SelectChartByNumber(1);
  if (pane) {
    pane->SelectChart(1);
    pane->DropChartThumbnail(1);
    pane->Invalidate();
  }
  UpdateAllViews(nullptr, HINT_CHECKED_CHANGED);
  if (frame) frame->SendMessage(WM_SWITCH_PAGE, 0, static_cast<LPARAM>(FramePage::BarChart));
}

void CYarnlogDoc::ApplyDownloadChart(CReportEngine& chart, CChartView& view, const ARRAY<CHART_PROPERTY>& properties,
                                     const ARRAY<std::wstring>& values) {
  {
    // The chart reached the journal whole when it was made; what the download sets is part of making it.
    const SuppressedJournaling quiet(chart, true);
    chart.SetArrangeOnFirstPaint(true);
    for (int32_t p = 0; p < properties.Length() && p < values.Length(); ++p) {
      const std::wstring& value = values[p];
      switch (properties[p]) {
        case KcxChartTypes::CP_NAME:
          view.SetName(value.c_str());
          break;
        case KcxChartTypes::CP_TITLE:
          chart.GetTitle().GetText().SetText(value.c_str());
          break;
        case KcxChartTypes::CP_CATEGORIES: {
          ARRAY<std::wstring> names;
          import::VuvazovaImporter::splitCategories(value, names);
          for (int32_t i = 0; i < m_events.Length(); ++i)
            chart.SetUseable(m_events[i], InCategories(names, m_events[i].GetCategoryDesc()) ? 1 : 0);
          break;
        }
        case KcxChartTypes::CP_THEME: {
          const CString themes = AppendPathComponent(GetProgramFolder(), L"Themes");
          LoadTheme(AppendPathComponent(themes, DownloadNameAsFileName(value) + L".thm"));
          if (m_pPendingTheme) chart.ApplyTheme(m_pPendingTheme.get());
          chart.RefreshTheme();
          break;
        }
        case KcxChartTypes::CP_LEGEND:
          chart.GetLegend().Show(true);
          break;
        case KcxChartTypes::CP_AUTO_ARRANGE:
          chart.DirtyAllChartObjects(true);
          break;
        case KcxChartTypes::CP_ICONS: {
          const CString icons = GetProgramIconsFolder();
          if (text::EqualsNoCase(value, L"TRUE") && !icons.IsEmpty()) ShowCategoryIcons(chart, icons);
          break;
        }
        default:  // the type, and what this program does not know
          break;
      }
    }
    // Hidden through its text too: the layout shows a footer whose text is visible.
    const bool hidden = false;
    chart.GetFooter().GetText().SetIsVisible(&hidden);
    chart.GetFooter().Show(false);
    chart.GetFooter().GetText().SetText(L"");
    chart.ShowGridlines(nullptr);
    chart.SetDirty(true);
    chart.SetAllDirty();
    chart.UpdateChartRect();
  }
  SetModifiedFlag(TRUE);
  RelayoutChart(0);
}
