// CAppOptions: its states, loading and saving in the INI file, and comparison.
#include "app/shell/app_options.h"

#include <array>

#include "app/shell/app_options_keys.h"
#include "app/shell/data_files.h"
#include "core/foundations/journal_types.h"

using namespace app_options;

namespace {

// The order Save writes the keys in; the popup columns go where kPopupColumns stands.
constexpr OptionId kPopupColumns = static_cast<OptionId>(-1);
// Save walks this list, so an option left out of it does not reach the file through Save. The
// three flags DisplayAutoArrangeNotifications, DisplayNewChartNotifications and
// DisplayQlyEventsNotifications are left out; their own writers put them in the file.
constexpr std::array kSaveOrder = {
    OptionId::OpenLastUsedFile,
    OptionId::LaunchPdfViewer,
    OptionId::AutoArrangeAfterIncrementChange,
    OptionId::AutoArrangeAfterAxisExpand,
    OptionId::DisplayNotifications,
    OptionId::UseBce,
    OptionId::StartChart,
    OptionId::DefaultTheme,
    OptionId::FooterText,
    OptionId::ShowGridLines,
    OptionId::ShowBorders,
    OptionId::ShowExtraEventInfo,
    kPopupColumns,
    OptionId::ShowLegend,
    OptionId::VuvazovaPath,
    OptionId::PicturePath,
    OptionId::PublishPath,
    OptionId::ChartToHeight,
    OptionId::ChartStep,
    OptionId::ChartJustify,
    OptionId::ChartHighlight,
    OptionId::ChartPresent,
    OptionId::DateFormat,
    OptionId::CreateChartWith,
    OptionId::ShowCreateChartWith,
    OptionId::BarChartAutoArrange,
    OptionId::BarChartAutoArrangeDlg,
    OptionId::TimeIncrementsDisplay,
    OptionId::QlyImportNotify,
    OptionId::ChartOrientation,
    OptionId::EventStepOrder,
    OptionId::ShowWizard,
    OptionId::ShowAllColumns,
};

}  // namespace

// The plain fields have no initialisers of their own, so Clear must run here or they would hold
// indeterminate values.
CAppOptions::CAppOptions() : cKCXobject(KcxTypes::KCX_CAppOptions, true) { Clear(); }

CAppOptions::~CAppOptions() = default;

// These are not the defaults: m_nStartChart, for example, becomes 4, outside the 0 to 3 that a
// read can give.
void CAppOptions::Clear() {
  for (const OptionKey& key : Keys()) Set(*this, key, key.cleared);
  m_InfoPopupColumns.Clear();
}

// Rows without the inDefaults mark keep the value they have, so on a fresh record they stay as
// Clear left them.
void CAppOptions::SetDefaults() {
  for (const OptionKey& key : Keys()) {
    if (key.inDefaults) Set(*this, key, key.fallback());
  }
  m_InfoPopupColumns = CInfoPopupColumnsCollection();
}

bool CAppOptions::Load(const wchar_t* iniPath) {
  // Every row is overwritten here, the three flags Save skips included, so nothing set in the
  // table's fields before Load survives it.
  for (const OptionKey& key : Keys()) Set(*this, key, ReadOption(key, iniPath));
  ReadPopupColumns(iniPath, m_InfoPopupColumns);
  ValidatePaths();
  return true;
}

bool CAppOptions::Save(const wchar_t* iniPath) {
  for (OptionId id : kSaveOrder) {
    // The marker is no row of the table: Key would turn its -1 into a huge index, so it has to be
    // recognised before Key is called.
    const bool written = id == kPopupColumns ? WritePopupColumns(iniPath, m_InfoPopupColumns)
                                             : WriteOption(Key(id), iniPath, Get(*this, Key(id)));
    if (!written) return false;
  }
  return true;
}

void CAppOptions::ValidatePaths() {
  for (const OptionKey& key : Keys()) {
    if (!key.usable) continue;
    // Get hands back a copy, so a replaced path takes effect only once Set stores it.
    Value value = Get(*this, key);
    CheckPath(key, value);
    Set(*this, key, value);
  }
}

bool CAppOptions::operator==(const CAppOptions& other) const {
  for (const OptionKey& key : Keys()) {
    // Both values come through the same row and so hold the same type; the variants' comparison is
    // then a comparison of the values.
    if (key.journaled && Get(*this, key) != Get(other, key)) return false;
  }
  return !(m_InfoPopupColumns != other.m_InfoPopupColumns);
}

// Goes through a full Load, so the answer has passed the folder check or is the default.
CString GetVuvazovaPathOption() {
  CAppOptions options;
  options.Load(GetAppIniFilePath());
  return options.m_strVuvazovaPath;
}

CString GetPicturePathOption() {
  CAppOptions options;
  options.SetDefaults();
  options.Load(GetAppIniFilePath());
  return options.m_strPicturePath;
}

CString GetPublishPathOption() {
  CAppOptions options;
  options.SetDefaults();
  options.Load(GetAppIniFilePath());
  return options.m_strPublishPath;
}
