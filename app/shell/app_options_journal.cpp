// CAppOptions' undo record: the popup columns through the journal's archive, then the journaled
// options as plain values.
#include <array>
#include <vector>

#include "app/shell/app_options.h"
#include "app/shell/app_options_keys.h"
#include "core/foundations/journal_guard.h"

using namespace app_options;

namespace {

// The body after the columns: flags 1 byte, numbers 4 bytes (little-endian), texts journal strings.
constexpr std::array kJournalOrder = {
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
    OptionId::ShowExtraEventInfo,
    OptionId::EventStepOrder,
    OptionId::BarChartAutoArrange,
    OptionId::BarChartAutoArrangeDlg,
    OptionId::TimeIncrementsDisplay,
    OptionId::QlyImportNotify,
    OptionId::ChartOrientation,
    OptionId::ShowAllColumns,
};

}  // namespace

// The record is the columns followed by kJournalOrder's values with no type tags or names between
// them. Changing the order or a field's type changes the layout, and jread has to read it back in
// exactly the same way.
bool CAppOptions::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    journal()->getOutputArchive()(m_InfoPopupColumns);
    for (OptionId id : kJournalOrder) {
      // The type held by the value picks the encoding; jread makes the same choice from the row's
      // construction state.
      const Value value = Get(*this, Key(id));
      if (const CString* text = std::get_if<CString>(&value)) {
        if (!writeString(*text)) return false;
      } else if (const bool* flag = std::get_if<bool>(&value)) {
        journal()->getOutputArchive()(uint8_t{*flag});
      } else {
        // The fixed width keeps a number at four bytes whatever the size of int.
        journal()->getOutputArchive()(static_cast<int32_t>(std::get<int>(value)));
      }
    }
    return true;
  });
  // The record is closed only after a complete body; a failed write returns false without calling
  // endWrite.
  return written && endWrite();
}

// Everything is read before anything is taken, so a short record leaves the options as they were.
bool CAppOptions::jread(JOURNAL_OPERATIONS&) {
  // Staging places for the whole record; the options themselves are not touched until endRead has
  // succeeded.
  CInfoPopupColumnsCollection columns;
  std::vector<Value> values;
  const bool read = JournalGuarded(*this, [&] {
    journal()->getInputArchive()(columns);
    for (OptionId id : kJournalOrder) {
      // The construction state serves only as a type here. It matches the field's type, since
      // Clear stores that same value into the field.
      const Value& shape = Key(id).cleared;
      if (std::holds_alternative<CString>(shape)) {
        CString text;
        if (!readCString(text)) return false;
        values.emplace_back(text);
      } else if (std::holds_alternative<bool>(shape)) {
        uint8_t flag = 0;
        journal()->getInputArchive()(flag);
        // The comparison makes a bool, so the variant holds a flag and not a number; any non-zero
        // byte counts as true.
        values.emplace_back(flag != 0);
      } else {
        int32_t number = 0;
        journal()->getInputArchive()(number);
        values.emplace_back(static_cast<int>(number));
      }
    }
    return true;
  });
  // A failure in the body or in endRead returns before the first assignment.
  if (!read || !endRead()) return false;
  m_InfoPopupColumns = columns;
  // Each pass of the reading loop added one value, so values[i] belongs to kJournalOrder[i]. The
  // values go in as recorded, without the reading rules or path checks: undo brings back a path
  // even if its folder has gone since.
  for (size_t i = 0; i < kJournalOrder.size(); ++i) Set(*this, Key(kJournalOrder[i]), values[i]);
  return true;
}
