// The per-key readers and writers of the application options, each over its row of the key table.
#include "app/shell/app_options_readers.h"

#include "app/shell/app_options_keys.h"

using app_options::OptionId;

namespace {

// Reads one key without building a whole record, under the same default, rule and path check that
// Load applies. T must be the type of the row's default; with another one std::get throws.
template <class T>
T Read(OptionId id, const wchar_t* iniPath) {
  return std::get<T>(app_options::ReadOption(app_options::Key(id), iniPath));
}

// Callers name T themselves, so the type stored in the variant is the one stated and is not
// deduced from the argument. The value goes to the file without a rule or a check.
template <class T>
bool Write(OptionId id, const wchar_t* iniPath, T value) {
  return app_options::WriteOption(app_options::Key(id), iniPath, app_options::Value(value));
}

}  // namespace

// Gives 0 or 1: any non-zero number in the file reads as 1, and a missing key as 0.
int ReadEventStepOrder(const wchar_t* iniPath) { return Read<int>(OptionId::EventStepOrder, iniPath); }
// The number is stored unchanged, so a 5 stands in the file as "5" and reads back as 1.
bool WriteEventStepOrder(const wchar_t* iniPath, int value) {
  return Write<int>(OptionId::EventStepOrder, iniPath, value);
}
// True when the key is missing.
bool ReadShowExtraEventInfo(const wchar_t* iniPath) { return Read<bool>(OptionId::ShowExtraEventInfo, iniPath); }
bool WriteShowExtraEventInfo(const wchar_t* iniPath, bool value) {
  return Write<bool>(OptionId::ShowExtraEventInfo, iniPath, value);
}
// True when the key is missing. This option has no part in the record's comparison or its undo
// record, so two records that differ only here are equal.
bool ReadShowWizard(const wchar_t* iniPath) { return Read<bool>(OptionId::ShowWizard, iniPath); }
bool WriteShowWizard(const wchar_t* iniPath, bool value) { return Write<bool>(OptionId::ShowWizard, iniPath, value); }
// False when the key is missing, so the option has to be switched on explicitly.
bool ReadOpenLastUsedFile(const wchar_t* iniPath) { return Read<bool>(OptionId::OpenLastUsedFile, iniPath); }
bool WriteOpenLastUsedFile(const wchar_t* iniPath, bool value) {
  return Write<bool>(OptionId::OpenLastUsedFile, iniPath, value);
}
bool ReadLaunchPdfViewer(const wchar_t* iniPath) { return Read<bool>(OptionId::LaunchPdfViewer, iniPath); }
bool WriteLaunchPdfViewer(const wchar_t* iniPath, bool value) {
  return Write<bool>(OptionId::LaunchPdfViewer, iniPath, value);
}
// False when the key is missing. The axis option below has a key of its own, and the two are set
// independently.
bool ReadAutoArrangeAfterIncrementChange(const wchar_t* iniPath) {
  return Read<bool>(OptionId::AutoArrangeAfterIncrementChange, iniPath);
}
bool WriteAutoArrangeAfterIncrementChange(const wchar_t* iniPath, bool value) {
  return Write<bool>(OptionId::AutoArrangeAfterIncrementChange, iniPath, value);
}
bool ReadAutoArrangeAfterAxisExpand(const wchar_t* iniPath) {
  return Read<bool>(OptionId::AutoArrangeAfterAxisExpand, iniPath);
}
bool WriteAutoArrangeAfterAxisExpand(const wchar_t* iniPath, bool value) {
  return Write<bool>(OptionId::AutoArrangeAfterAxisExpand, iniPath, value);
}
// True when the key is missing, although a newly constructed record holds false until it is loaded
// or given its defaults.
bool ReadDisplayNotifications(const wchar_t* iniPath) { return Read<bool>(OptionId::DisplayNotifications, iniPath); }
bool WriteDisplayNotifications(const wchar_t* iniPath, bool value) {
  return Write<bool>(OptionId::DisplayNotifications, iniPath, value);
}
// True when the key is missing.
bool ReadDisplayAutoArrangeNotifications(const wchar_t* iniPath) {
  return Read<bool>(OptionId::DisplayAutoArrangeNotifications, iniPath);
}
// The record's Save leaves this key out, so a change made here is not overwritten by an older
// record saved later. The same holds for the two writers that follow.
bool WriteDisplayAutoArrangeNotifications(const wchar_t* iniPath, bool value) {
  return Write<bool>(OptionId::DisplayAutoArrangeNotifications, iniPath, value);
}
bool ReadDisplayNewChartNotifications(const wchar_t* iniPath) {
  return Read<bool>(OptionId::DisplayNewChartNotifications, iniPath);
}
bool WriteDisplayNewChartNotifications(const wchar_t* iniPath, bool value) {
  return Write<bool>(OptionId::DisplayNewChartNotifications, iniPath, value);
}
// False when the key is missing, unlike the two notification flags before it.
bool ReadDisplayQlyEventsNotifications(const wchar_t* iniPath) {
  return Read<bool>(OptionId::DisplayQlyEventsNotifications, iniPath);
}
bool WriteDisplayQlyEventsNotifications(const wchar_t* iniPath, bool value) {
  return Write<bool>(OptionId::DisplayQlyEventsNotifications, iniPath, value);
}
// Gives 0 to 3; a number outside that range reads as 0, as does a missing key.
int ReadStartChart(const wchar_t* iniPath) { return Read<int>(OptionId::StartChart, iniPath); }
bool WriteStartChart(const wchar_t* iniPath, int value) { return Write<int>(OptionId::StartChart, iniPath, value); }
// The path is looked up on disk at each call. A theme file that has been moved or deleted gives
// way to Tranquil.thm in the program's themes folder, while the file keeps the old entry.
CString ReadDefaultTheme(const wchar_t* iniPath) { return Read<CString>(OptionId::DefaultTheme, iniPath); }
// The path is stored without a look at the disk; whether it names a file is decided at the next
// read.
bool WriteDefaultTheme(const wchar_t* iniPath, const wchar_t* value) {
  return Write<CString>(OptionId::DefaultTheme, iniPath, CString(value));
}
// At most 254 characters; a longer text is cut on reading. A missing key gives the production line
// with the application's name.
CString ReadFooterText(const wchar_t* iniPath) { return Read<CString>(OptionId::FooterText, iniPath); }
bool WriteFooterText(const wchar_t* iniPath, const wchar_t* value) {
  return Write<CString>(OptionId::FooterText, iniPath, CString(value));
}
bool ReadShowGridLines(const wchar_t* iniPath) { return Read<bool>(OptionId::ShowGridLines, iniPath); }
bool WriteShowGridLines(const wchar_t* iniPath, bool value) {
  return Write<bool>(OptionId::ShowGridLines, iniPath, value);
}
bool ReadShowBorders(const wchar_t* iniPath) { return Read<bool>(OptionId::ShowBorders, iniPath); }
bool WriteShowBorders(const wchar_t* iniPath, bool value) { return Write<bool>(OptionId::ShowBorders, iniPath, value); }
bool ReadShowLegend(const wchar_t* iniPath) { return Read<bool>(OptionId::ShowLegend, iniPath); }
bool WriteShowLegend(const wchar_t* iniPath, bool value) { return Write<bool>(OptionId::ShowLegend, iniPath, value); }
// An existing folder as stored, otherwise the default folder. GetVuvazovaPathOption takes the same
// option from the program's own INI file by way of a full record.
CString ReadVuvazovaPath(const wchar_t* iniPath) { return Read<CString>(OptionId::VuvazovaPath, iniPath); }
bool WriteVuvazovaPath(const wchar_t* iniPath, const wchar_t* value) {
  return Write<CString>(OptionId::VuvazovaPath, iniPath, CString(value));
}
// Falls back to the pictures folder when the stored path is missing or names no existing folder.
CString ReadPicturePath(const wchar_t* iniPath) { return Read<CString>(OptionId::PicturePath, iniPath); }
bool WritePicturePath(const wchar_t* iniPath, const wchar_t* value) {
  return Write<CString>(OptionId::PicturePath, iniPath, CString(value));
}
// Has a key of its own but the same default function as the VUVAZOVA_PATH option, so with neither
// key set both give the same folder.
CString ReadPublishPath(const wchar_t* iniPath) { return Read<CString>(OptionId::PublishPath, iniPath); }
bool WritePublishPath(const wchar_t* iniPath, const wchar_t* value) {
  return Write<CString>(OptionId::PublishPath, iniPath, CString(value));
}
bool ReadChartToHeight(const wchar_t* iniPath) { return Read<bool>(OptionId::ChartToHeight, iniPath); }
bool WriteChartToHeight(const wchar_t* iniPath, bool value) {
  return Write<bool>(OptionId::ChartToHeight, iniPath, value);
}
bool ReadChartStep(const wchar_t* iniPath) { return Read<bool>(OptionId::ChartStep, iniPath); }
bool WriteChartStep(const wchar_t* iniPath, bool value) { return Write<bool>(OptionId::ChartStep, iniPath, value); }
// There is no range rule, so whatever number the file holds reaches the caller, which must cope
// with unexpected ones. A missing key gives 2.
int ReadChartJustify(const wchar_t* iniPath) { return Read<int>(OptionId::ChartJustify, iniPath); }
bool WriteChartJustify(const wchar_t* iniPath, int value) { return Write<int>(OptionId::ChartJustify, iniPath, value); }
// Like the justification: 2 for a missing key, and any stored number passes through.
int ReadChartHighlight(const wchar_t* iniPath) { return Read<int>(OptionId::ChartHighlight, iniPath); }
bool WriteChartHighlight(const wchar_t* iniPath, int value) {
  return Write<int>(OptionId::ChartHighlight, iniPath, value);
}
bool ReadChartPresent(const wchar_t* iniPath) { return Read<bool>(OptionId::ChartPresent, iniPath); }
bool WriteChartPresent(const wchar_t* iniPath, bool value) {
  return Write<bool>(OptionId::ChartPresent, iniPath, value);
}
// The result can differ from the stored text: a format without the era mark gains it, as far as
// 258 characters allow.
CString ReadDateFormat(const wchar_t* iniPath) { return Read<CString>(OptionId::DateFormat, iniPath); }
// The mark is not added here. A stored "yyyy" stays so in the file and is read as "yyyy( )b".
bool WriteDateFormat(const wchar_t* iniPath, const wchar_t* value) {
  return Write<CString>(OptionId::DateFormat, iniPath, CString(value));
}
// Gives 0 or 1, but by range: a 2 in the file reads as 0, whereas the event step order would make
// it 1.
int ReadCreateChartWith(const wchar_t* iniPath) { return Read<int>(OptionId::CreateChartWith, iniPath); }
bool WriteCreateChartWith(const wchar_t* iniPath, int value) {
  return Write<int>(OptionId::CreateChartWith, iniPath, value);
}
// 0 when the key is missing; other numbers pass through without a range check.
int ReadChartOrientation(const wchar_t* iniPath) { return Read<int>(OptionId::ChartOrientation, iniPath); }
bool WriteChartOrientation(const wchar_t* iniPath, int value) {
  return Write<int>(OptionId::ChartOrientation, iniPath, value);
}
// True when the key is missing.
bool ReadShowCreateChartWith(const wchar_t* iniPath) { return Read<bool>(OptionId::ShowCreateChartWith, iniPath); }
bool WriteShowCreateChartWith(const wchar_t* iniPath, bool value) {
  return Write<bool>(OptionId::ShowCreateChartWith, iniPath, value);
}
bool ReadUseBce(const wchar_t* iniPath) { return Read<bool>(OptionId::UseBce, iniPath); }
bool WriteUseBce(const wchar_t* iniPath, bool value) { return Write<bool>(OptionId::UseBce, iniPath, value); }
// A number and not a flag: 1 when the key is missing, and values other than 0 and 1 are kept.
int ReadBarChartAutoArrange(const wchar_t* iniPath) { return Read<int>(OptionId::BarChartAutoArrange, iniPath); }
bool WriteBarChartAutoArrange(const wchar_t* iniPath, int value) {
  return Write<int>(OptionId::BarChartAutoArrange, iniPath, value);
}
// Stored apart from the option above, with the same default of 1; writing one does not change the
// other.
int ReadBarChartAutoArrangeDlg(const wchar_t* iniPath) { return Read<int>(OptionId::BarChartAutoArrangeDlg, iniPath); }
bool WriteBarChartAutoArrangeDlg(const wchar_t* iniPath, int value) {
  return Write<int>(OptionId::BarChartAutoArrangeDlg, iniPath, value);
}
// 0 when the key is missing, with no range rule for other numbers.
int ReadTimeIncrementsDisplay(const wchar_t* iniPath) { return Read<int>(OptionId::TimeIncrementsDisplay, iniPath); }
bool WriteTimeIncrementsDisplay(const wchar_t* iniPath, int value) {
  return Write<int>(OptionId::TimeIncrementsDisplay, iniPath, value);
}
// True when the key is missing. Unlike the display flags with writers of their own, this one is
// also written by the record's Save and carried in its undo record.
bool ReadQlyImportNotify(const wchar_t* iniPath) { return Read<bool>(OptionId::QlyImportNotify, iniPath); }
bool WriteQlyImportNotify(const wchar_t* iniPath, bool value) {
  return Write<bool>(OptionId::QlyImportNotify, iniPath, value);
}
// False when the key is missing.
bool ReadShowAllColumns(const wchar_t* iniPath) { return Read<bool>(OptionId::ShowAllColumns, iniPath); }
bool WriteShowAllColumns(const wchar_t* iniPath, bool value) {
  return Write<bool>(OptionId::ShowAllColumns, iniPath, value);
}
