// The key table of the application options: for each option its INI key, field, default, reading rule
// and marks, which the record's Load, Save, comparison and journal record and the per-key readers and
// writers all work from.
#pragma once

#include <span>
#include <variant>

#include "app/shell/app_options.h"

namespace app_options {

// Every key of section "APP" the record owns, in the record's declaration order.
enum class OptionId {
  EventStepOrder, ShowExtraEventInfo, ShowWizard, OpenLastUsedFile, LaunchPdfViewer,
  AutoArrangeAfterIncrementChange, AutoArrangeAfterAxisExpand, DisplayNotifications,
  DisplayAutoArrangeNotifications, DisplayNewChartNotifications, DisplayQlyEventsNotifications, StartChart,
  DefaultTheme, FooterText, ShowGridLines, ShowBorders, ShowLegend, VuvazovaPath, PicturePath, PublishPath,
  ChartToHeight, ChartStep, ChartJustify, ChartHighlight, ChartPresent, DateFormat, CreateChartWith,
  ChartOrientation, ShowCreateChartWith, UseBce, BarChartAutoArrange, BarChartAutoArrangeDlg,
  TimeIncrementsDisplay, QlyImportNotify, ShowAllColumns,
};

// A flag (read as a number, non-zero true), a number or a text.
using Value = std::variant<bool, int, CString>;
using Field = std::variant<bool CAppOptions::*, int CAppOptions::*, CString CAppOptions::*>;

struct OptionKey {
  OptionId id;
  const wchar_t* name;
  Field field;
  Value cleared;             // the construction state
  Value (*fallback)();       // the default: for a missing key, for SetDefaults and for a failed rule
  // The reading rule (a range, an appended era mark); null: the value as read.
  void (*rule)(Value& value);
  // Whether a path names what it should; a path that does not is replaced by the default.
  bool (*usable)(const CString& path);
  int textRoom;              // characters a text is read into, its final null included
  bool inDefaults;           // set by SetDefaults
  bool journaled;            // journaled and compared
  bool saved;
};

// The table in declaration order, indexable by OptionId.
std::span<const OptionKey> Keys();
const OptionKey& Key(OptionId id);

// The key's value as the record reads it from the file: the default for a missing key, then its rule
// and its path check.
Value ReadOption(const OptionKey& key, const wchar_t* iniPath);
// The value as text ("1" or "0" for flags); false when the file could not be written.
bool WriteOption(const OptionKey& key, const wchar_t* iniPath, const Value& value);
// The default unless the path check passes (a key without one passes).
void CheckPath(const OptionKey& key, Value& value);

Value Get(const CAppOptions& options, const OptionKey& key);
void Set(CAppOptions& options, const OptionKey& key, const Value& value);

// The popup columns of section "EVENT_INFO".
void ReadPopupColumns(const wchar_t* iniPath, CInfoPopupColumnsCollection& columns);
bool WritePopupColumns(const wchar_t* iniPath, const CInfoPopupColumnsCollection& columns);

}  // namespace app_options
