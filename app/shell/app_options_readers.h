// One application option read or written without the record: the same key, default and reading rule
// as CAppOptions::Load, for callers that need one value. Each takes the INI file's path; a writer
// answers false when the file could not be written.
#pragma once

#include "platform/win/cstring.h"

// Reads or writes a single option in the INI file, so that a caller needing one value does not
// have to load the whole options record. The functions come in pairs, a reader and a writer for
// one option, and the two meet only in the file, so both must be given the same path. A reader
// hands back just the value and has no way to report a failure, while a writer reports one through
// its result. Keys and defaults must agree with the record's loader, so a change on one side has
// to be made on the other.
int ReadEventStepOrder(const wchar_t* iniPath);
bool WriteEventStepOrder(const wchar_t* iniPath, int value);
bool ReadShowExtraEventInfo(const wchar_t* iniPath);
bool WriteShowExtraEventInfo(const wchar_t* iniPath, bool value);
bool ReadShowWizard(const wchar_t* iniPath);
bool WriteShowWizard(const wchar_t* iniPath, bool value);
bool ReadOpenLastUsedFile(const wchar_t* iniPath);
bool WriteOpenLastUsedFile(const wchar_t* iniPath, bool value);
bool ReadLaunchPdfViewer(const wchar_t* iniPath);
bool WriteLaunchPdfViewer(const wchar_t* iniPath, bool value);
bool ReadAutoArrangeAfterIncrementChange(const wchar_t* iniPath);
bool WriteAutoArrangeAfterIncrementChange(const wchar_t* iniPath, bool value);
bool ReadAutoArrangeAfterAxisExpand(const wchar_t* iniPath);
bool WriteAutoArrangeAfterAxisExpand(const wchar_t* iniPath, bool value);
bool ReadDisplayNotifications(const wchar_t* iniPath);
bool WriteDisplayNotifications(const wchar_t* iniPath, bool value);
bool ReadDisplayAutoArrangeNotifications(const wchar_t* iniPath);
bool WriteDisplayAutoArrangeNotifications(const wchar_t* iniPath, bool value);
bool ReadDisplayNewChartNotifications(const wchar_t* iniPath);
bool WriteDisplayNewChartNotifications(const wchar_t* iniPath, bool value);
bool ReadDisplayQlyEventsNotifications(const wchar_t* iniPath);
bool WriteDisplayQlyEventsNotifications(const wchar_t* iniPath, bool value);
// A number and not a flag, so callers must keep the full int; passing it through a bool would turn
// every nonzero choice into 1.
int ReadStartChart(const wchar_t* iniPath);
bool WriteStartChart(const wchar_t* iniPath, int value);
// Text options come back as a CString by value, so the caller holds its own string, while the
// writer takes a plain wide pointer.
CString ReadDefaultTheme(const wchar_t* iniPath);
bool WriteDefaultTheme(const wchar_t* iniPath, const wchar_t* value);
CString ReadFooterText(const wchar_t* iniPath);
bool WriteFooterText(const wchar_t* iniPath, const wchar_t* value);
bool ReadShowGridLines(const wchar_t* iniPath);
bool WriteShowGridLines(const wchar_t* iniPath, bool value);
bool ReadShowBorders(const wchar_t* iniPath);
bool WriteShowBorders(const wchar_t* iniPath, bool value);
bool ReadShowLegend(const wchar_t* iniPath);
bool WriteShowLegend(const wchar_t* iniPath, bool value);
CString ReadVuvazovaPath(const wchar_t* iniPath);
bool WriteVuvazovaPath(const wchar_t* iniPath, const wchar_t* value);
CString ReadPicturePath(const wchar_t* iniPath);
bool WritePicturePath(const wchar_t* iniPath, const wchar_t* value);
CString ReadPublishPath(const wchar_t* iniPath);
bool WritePublishPath(const wchar_t* iniPath, const wchar_t* value);
bool ReadChartToHeight(const wchar_t* iniPath);
bool WriteChartToHeight(const wchar_t* iniPath, bool value);
bool ReadChartStep(const wchar_t* iniPath);
bool WriteChartStep(const wchar_t* iniPath, bool value);
int ReadChartJustify(const wchar_t* iniPath);
bool WriteChartJustify(const wchar_t* iniPath, int value);
int ReadChartHighlight(const wchar_t* iniPath);
bool WriteChartHighlight(const wchar_t* iniPath, int value);
bool ReadChartPresent(const wchar_t* iniPath);
bool WriteChartPresent(const wchar_t* iniPath, bool value);
// The date library gets its format from a CAppOptions record through ApplyDateSettings, so a
// caller that changes the format here must also see that the library is told.
CString ReadDateFormat(const wchar_t* iniPath);
bool WriteDateFormat(const wchar_t* iniPath, const wchar_t* value);
int ReadCreateChartWith(const wchar_t* iniPath);
bool WriteCreateChartWith(const wchar_t* iniPath, int value);
int ReadChartOrientation(const wchar_t* iniPath);
bool WriteChartOrientation(const wchar_t* iniPath, int value);
// A separate option from the int read by ReadCreateChartWith: this one is a flag, and writing one
// of them does not stand in for writing the other.
bool ReadShowCreateChartWith(const wchar_t* iniPath);
bool WriteShowCreateChartWith(const wchar_t* iniPath, bool value);
// ApplyDateSettings hands this flag to the date library as 1 or 0 together with the date format,
// so the two belong to the same update.
bool ReadUseBce(const wchar_t* iniPath);
bool WriteUseBce(const wchar_t* iniPath, bool value);
int ReadBarChartAutoArrange(const wchar_t* iniPath);
bool WriteBarChartAutoArrange(const wchar_t* iniPath, int value);
// An int of its own beside ReadBarChartAutoArrange; the names differ only in the ending, and the
// equal types mean the compiler will not catch a mix-up.
int ReadBarChartAutoArrangeDlg(const wchar_t* iniPath);
bool WriteBarChartAutoArrangeDlg(const wchar_t* iniPath, int value);
int ReadTimeIncrementsDisplay(const wchar_t* iniPath);
bool WriteTimeIncrementsDisplay(const wchar_t* iniPath, int value);
bool ReadQlyImportNotify(const wchar_t* iniPath);
bool WriteQlyImportNotify(const wchar_t* iniPath, bool value);
bool ReadShowAllColumns(const wchar_t* iniPath);
bool WriteShowAllColumns(const wchar_t* iniPath, bool value);
