// The application options' key table, and reading, writing and reaching one option by its key.
#include "app/shell/app_options_keys.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/resources/resource_ids.h"
#include "app/shell/path_names.h"
#include "app/shell/program_folders.h"
#include "app/shell/user_folders.h"
#include "core/foundations/path_helpers.h"
#include "platform/io/private_profile.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/win_app.h"

namespace app_options {
namespace {

// Only the options of the table live in this section; the popup columns have one of their own.
constexpr const wchar_t* kSection = L"APP";
// Both rooms count the terminating null, as GetPrivateProfileStringW does with its buffer size, so
// a longer text in the file is cut to fit.
constexpr int kPathRoom = 259;    // up to 258 characters
constexpr int kFooterRoom = 255;  // up to 254 characters
// The mark that lets dates carry their era; a format without it gains it.
constexpr std::wstring_view kEraMark = L"( )b";
// The one locale (English, United States) puts the month first.
constexpr const wchar_t* kDateFormat = L"mmm( )dd( )yyyy( )b";

// Defaults are functions because some must ask for a folder, a resource or the application's name
// when they are needed; the constant ones follow the same signature. The returned type matters:
// False gives a flag and Zero a number, and each must match the field of the row it stands in.
Value False() { return false; }
Value True() { return true; }
Value Zero() { return 0; }
Value One() { return 1; }
Value Two() { return 2; }
Value TranquilTheme() { return AppendPathComponent(GetProgramThemesFolder(), L"Tranquil.thm"); }
// The program's own production line, which ends with a full stop where the chart library's does not.
Value ProductionLine() {
  // Without an application object the line is still made, with an empty name in it. Format takes
  // raw character pointers, hence GetString on both strings.
  const CWinApp* app = AfxGetApp();
  CString line;
  line.Format(LoadStringResource(IDS_PRODUCTION_LINE).GetString(), app ? app->m_pszAppName.GetString() : L"");
  return line;
}
Value MyVuvazovas() { return GetMyVuvazovasFolder(false); }
Value PicturesFolderDefault() { return GetPicturesFolder(); }
Value MonthFirstDate() { return CString(kDateFormat); }

// Any non-zero number counts as set: 7 and -3 both become 1.
void OneIfSet(Value& v) { v = std::get<int>(v) != 0 ? 1 : 0; }
// Keeps 0 to kLast and turns the rest into 0. With kLast 3, a 3 stays while 4 and -1 become 0.
// Zero is also the default of the rows that use this rule.
template <int kLast>
void ZeroUnlessUpTo(Value& v) {
  const int n = std::get<int>(v);
  if (n < 0 || n > kLast) v = 0;
}
// Appended as far as it fits the 258 characters a format may have.
void WithEraMark(Value& v) {
  CString& format = std::get<CString>(v);
  // The mark may stand anywhere in the format; one that already has it, such as the default, is
  // left alone and does not gain a second.
  if (format.Find(std::wstring(kEraMark).c_str()) >= 0) return;
  // The room is 258 less the present length. An 8-character format leaves 250, so the whole
  // 4-character mark goes on; one of 256 leaves 2, so only its first two characters do. The lower
  // bound of 0 keeps a negative difference from becoming a huge size_t.
  const size_t room = static_cast<size_t>(std::max(0, kPathRoom - 1 - format.GetLength()));
  format += std::wstring(kEraMark.substr(0, std::min(room, kEraMark.size()))).c_str();
}

// A folder with the theme's name does not count as a theme file, and neither does an empty path.
bool IsExistingFile(const CString& path) { return !path.IsEmpty() && FileExists(path) && !FolderExists(path); }
bool IsExistingFolder(const CString& path) { return FolderExists(path); }

using O = CAppOptions;
using enum OptionId;

// Each row: id, key, field, construction state, default, rule, path check, text room, set by
// SetDefaults, journaled and compared, saved.
const std::array<OptionKey, 35>& Table() {
  // Built once, on the first call, and kept for the life of the program, so references and spans
  // into it stay valid. Rows must stand in OptionId's order, because Key uses the id as the index:
  // StartChart is 11 and must be the twelfth row. Within a row the field, construction state and
  // default must share one type, or std::get throws when a value is read or stored. A text row
  // also needs a room above 0 for its read buffer.
  static const std::array<OptionKey, 35> table = {{
      {EventStepOrder, L"EVENT_STEP_ORDER", &O::m_nEventStepOrder, 0, Zero, OneIfSet, nullptr, 0, true, true, true},
      {ShowExtraEventInfo, L"SHOW_EXTRAEVENTINFO", &O::m_bShowExtraEventInfo, true, True, nullptr, nullptr, 0, true,
       true, true},
      {ShowWizard, L"SHOW_WIZARD", &O::m_bShowWizard, true, True, nullptr, nullptr, 0, true, false, true},
      {OpenLastUsedFile, L"OPEN_LAST_USED_FILE", &O::m_bOpenLastUsedFile, false, False, nullptr, nullptr, 0, true, true,
       true},
      {LaunchPdfViewer, L"LAUNCH_PDF_VIEWER", &O::m_bLaunchPdfViewer, false, False, nullptr, nullptr, 0, true, true,
       true},
      {AutoArrangeAfterIncrementChange, L"AUTO_ARRANGE_AFTER_INCREMENT_CHANGE", &O::m_bAutoArrangeAfterIncrementChange,
       false, False, nullptr, nullptr, 0, true, true, true},
      {AutoArrangeAfterAxisExpand, L"AUTO_ARRANGE_AFTER_AXIS_EXPAND", &O::m_bAutoArrangeAfterAxisExpand, false, False,
       nullptr, nullptr, 0, true, true, true},
      {DisplayNotifications, L"DISPLAY_NOTIFICATIONS", &O::m_bDisplayNotifications, false, True, nullptr, nullptr, 0,
       true, true, true},
      {DisplayAutoArrangeNotifications, L"DISPLAY_AUTOARRANGE_NOTIFICATIONS", &O::m_bDisplayAutoArrangeNotifications,
       false, True, nullptr, nullptr, 0, false, false, false},
      {DisplayNewChartNotifications, L"DISPLAY_NEWCHART_NOTIFICATIONS", &O::m_bDisplayNewChartNotifications, false,
       True, nullptr, nullptr, 0, false, false, false},
      {DisplayQlyEventsNotifications, L"DISPLAY_QLY_EVENTS_NOTIFICATIONS", &O::m_bDisplayQlyEventsNotifications, false,
       False, nullptr, nullptr, 0, false, false, false},
      {StartChart, L"START_CHART", &O::m_nStartChart, 4, Zero, ZeroUnlessUpTo<3>, nullptr, 0, true, true, true},
      {DefaultTheme, L"DEFAULT_THEME", &O::m_strDefaultTheme, CString(), TranquilTheme, nullptr, IsExistingFile,
       kPathRoom, true, true, true},
      {FooterText, L"FOOTER_TEXT", &O::m_strFooterText, CString(), ProductionLine, nullptr, nullptr, kFooterRoom, true,
       true, true},
      {ShowGridLines, L"SHOW_GRIDLINES", &O::m_bShowGridLines, false, True, nullptr, nullptr, 0, true, true, true},
      {ShowBorders, L"SHOW_BORDERS", &O::m_bShowBorders, false, True, nullptr, nullptr, 0, true, true, true},
      {ShowLegend, L"SHOW_LEGEND", &O::m_bShowLegend, false, True, nullptr, nullptr, 0, true, true, true},
      {VuvazovaPath, L"VUVAZOVA_PATH", &O::m_strVuvazovaPath, CString(), MyVuvazovas, nullptr, IsExistingFolder,
       kPathRoom, true, true, true},
      {PicturePath, L"PICTURE_PATH", &O::m_strPicturePath, CString(), PicturesFolderDefault, nullptr, IsExistingFolder, kPathRoom,
       true, true, true},
      {PublishPath, L"PUBLISH_PATH", &O::m_strPublishPath, CString(), MyVuvazovas, nullptr, IsExistingFolder, kPathRoom,
       true, true, true},
      {ChartToHeight, L"CHART_TO_HEIGHT", &O::m_bChartToHeight, false, True, nullptr, nullptr, 0, true, true, true},
      {ChartStep, L"CHART_STEP", &O::m_bChartStep, false, True, nullptr, nullptr, 0, true, true, true},
      {ChartJustify, L"CHART_JUSTIFY", &O::m_nChartJustify, 3, Two, nullptr, nullptr, 0, true, true, true},
      {ChartHighlight, L"CHART_HIGHLIGHT", &O::m_nChartHighlight, 2, Two, nullptr, nullptr, 0, true, true, true},
      {ChartPresent, L"CHART_PRESENT", &O::m_bChartPresent, false, True, nullptr, nullptr, 0, true, true, true},
      {DateFormat, L"DATE_FORMAT", &O::m_strDateFormat, CString(), MonthFirstDate, WithEraMark, nullptr, kPathRoom,
       true, true, true},
      {CreateChartWith, L"CREATE_CHART_WITH", &O::m_nCreateChartWith, 0, Zero, ZeroUnlessUpTo<1>, nullptr, 0, true,
       true, true},
      {ChartOrientation, L"CHART_ORIENTATION", &O::m_nChartOrientation, 0, Zero, nullptr, nullptr, 0, true, true, true},
      {ShowCreateChartWith, L"SHOW_CREATE_CHART_WITH", &O::m_bShowCreateChartWith, true, True, nullptr, nullptr, 0,
       true, true, true},
      {UseBce, L"USE_BCE", &O::m_bUseBce, false, False, nullptr, nullptr, 0, true, true, true},
      {BarChartAutoArrange, L"BAR_CHART_AUTOARRANGE", &O::m_nBarChartAutoArrange, 0, One, nullptr, nullptr, 0, true,
       true, true},
      {BarChartAutoArrangeDlg, L"BAR_CHART_AUTOARRANGE_DLG", &O::m_nBarChartAutoArrangeDlg, 0, One, nullptr, nullptr, 0,
       true, true, true},
      {TimeIncrementsDisplay, L"TIME_INCREMENTS_DISPLAY", &O::m_nTimeIncrementsDisplay, 0, Zero, nullptr, nullptr, 0,
       true, true, true},
      {QlyImportNotify, L"QLY_IMPORT_NOTIFY", &O::m_bQlyImportNotify, true, True, nullptr, nullptr, 0, true, true,
       true},
      {ShowAllColumns, L"SHOW_ALL_COLUMNS", &O::m_bShowAllColumns, false, False, nullptr, nullptr, 0, true, true, true},
  }};
  return table;
}

}  // namespace

// The span refers to the static table and owns nothing.
std::span<const OptionKey> Keys() { return Table(); }

// There is no range check: the id must be one of the enumerators, not a marker value such as the
// one in the save order.
const OptionKey& Key(OptionId id) { return Table()[static_cast<size_t>(id)]; }

// The type of the default decides how the key is read. No type is stored in the file, where flags
// and numbers look alike.
Value ReadOption(const OptionKey& key, const wchar_t* iniPath) {
  // Computed on every read, even when the key is present, because the profile functions take the
  // default as an argument.
  const Value fallback = key.fallback();
  Value value;
  if (const CString* text = std::get_if<CString>(&fallback)) {
    std::wstring buffer(static_cast<size_t>(key.textRoom), L'\0');
    GetPrivateProfileStringW(kSection, key.name, *text, buffer.data(), static_cast<DWORD>(key.textRoom), iniPath);
    // Building from the buffer's pointer stops at the first null, which drops the unused rest of
    // the buffer.
    value = CString(buffer.c_str());
  } else {
    // The profile function knows only numbers, so a flag's default goes in as 1 or 0.
    const INT number = std::holds_alternative<bool>(fallback) ? INT{std::get<bool>(fallback)} : std::get<int>(fallback);
    // The function returns an unsigned number; the cast brings a negative one back as negative, so
    // that a range rule can see it.
    const int read = static_cast<int>(GetPrivateProfileIntW(kSection, key.name, number, iniPath));
    value = std::holds_alternative<bool>(fallback) ? Value(read != 0) : Value(read);
  }
  // The rule also runs on a default taken for a missing key, so each default must be a value its
  // own rule accepts. No row has both a rule and a path check, so their order decides nothing at
  // present.
  if (key.rule) key.rule(value);
  CheckPath(key, value);
  return value;
}

// Writes the value as given: rules and path checks apply on reading. A START_CHART of 9 is stored
// as "9" and comes back as 0.
bool WriteOption(const OptionKey& key, const wchar_t* iniPath, const Value& value) {
  CString text;
  if (const CString* s = std::get_if<CString>(&value)) {
    text = *s;
  } else {
    const int number = std::holds_alternative<bool>(value) ? int{std::get<bool>(value)} : std::get<int>(value);
    text = std::to_wstring(number).c_str();
  }
  return WritePrivateProfileStringW(kSection, key.name, text, iniPath) != FALSE;
}

void CheckPath(const OptionKey& key, Value& value) {
  // The default is taken as it is and not tested in its turn. Rows with a check must hold text,
  // since std::get asks for a CString.
  if (key.usable && !key.usable(std::get<CString>(value))) value = key.fallback();
}

// The field pointer's type picks the variant's alternative, so a bool member gives a flag and an
// int member a number. The result is a copy, and changing it leaves the options alone.
Value Get(const CAppOptions& options, const OptionKey& key) {
  return std::visit([&options](auto field) { return Value(options.*field); }, key.field);
}

void Set(CAppOptions& options, const OptionKey& key, const Value& value) {
  // The member access yields a reference type, which std::get does not accept, so the reference is
  // stripped first. A value of another type than the field's throws std::bad_variant_access and
  // leaves the field unchanged.
  std::visit([&](auto field) { options.*field = std::get<std::remove_reference_t<decltype(options.*field)>>(value); },
             key.field);
}

}  // namespace app_options
