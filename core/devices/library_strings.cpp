// The library's string table and the string helpers over it.
#include "core/devices/library_strings.h"

#include "core/devices/library_resources.h"
#include "platform/ui/string_table.h"

namespace {

// Serves the library's message texts by id under a handle made in this process. LoadResString and
// GenerateCopyright both get that handle from LibraryModule, whose first call registers the text
// table and the resource table, so callers need no set-up step. Both tables are function-local
// statics because registration passes their addresses, which must stay valid for later lookups.
const ui::StringTable& Strings() {
  static const ui::StringTable strings = {
      {IDS_END_DATE_BEFORE_START, L"End Date cannot be before Start Date."},
      {IDS_IMAGE_UNKNOWN_ERROR, L"An unknown error has occured."},
      {IDS_IMAGE_LOAD_ERROR, L"There was an error loading the file."},
      {IDS_IMAGE_PAINT_ERROR, L"Could not paint image to device."},
      {IDS_IMAGE_NULL_BITMAP, L"Cannot paint NULL Bitmap."},
      {IDS_IMAGE_NULL_DC, L"Cannot paint to NULL DC."},
      {IDS_INVALID_DATE,
       L"You must enter a valid date that specifies at least a four digit year.\nClick on Help to see examples of "
       L"valid date formats."},
      {IDS_INVALID_START_TIME, L"Invalid start time.\nAll Times should be entered as 'hh:mm:ss'."},
      {IDS_INVALID_END_TIME, L"Invalid end time.\nAll Times should be entered as 'hh:mm:ss'."},
      {IDS_END_DATE_NOT_FULL, L"A fully qualified End date must be entered before a time can be specified."},
      {IDS_START_DATE_NOT_FULL, L"A fully qualified Start date must be entered before a time can be specified."},
      {IDS_DATE_NOT_FULL, L"A fully qualified date must be entered before a time can be specified."},
      {IDS_START_TIME_AFTER_END_TIME, L"Start Time must be less than or equal to the end time."},
      {IDS_COPYRIGHT, L"Produced on @TODAY"},
      {IDS_INVALID_START_DATE, L"Invalid start date.\nAll dates should be entered as 'dd mmm yyyy'."},
      {IDS_END_TIME_BEFORE_START,
       L"End Time cannot be before Start Time when the End Date and Start Date are the same."},
      {IDS_INVALID_TIME, L"You must enter a valid time. Example 7:23 pm or 19:23"},
  };
  return strings;
}

}  // namespace

HINSTANCE LibraryModule() {
  // Only the address counts, never the value: it is non-null and no other object in the process
  // shares it, so it can stand as a handle without a loaded module.
  static char identity;
  // The initialiser runs once even if threads race for the first call, and nobody gets the handle
  // before both registrations are done.
  static const HINSTANCE module = [] {
    HINSTANCE handle = reinterpret_cast<HINSTANCE>(&identity);
    ui::RegisterStrings(handle, &Strings());
    res::RegisterResources(handle, &LibraryResources());
    return handle;
  }();
  return module;
}

CString LoadResString(UINT id) { return ui::LoadStringText(LibraryModule(), id); }

CString GenerateCopyright(const wchar_t* text) {
  // The library's own string comes first, so the format is always this table's.
  CString result;
  // Null text becomes an empty string, so a string placeholder would not receive a null pointer.
  // The loaded temporary lives until Format returns, which keeps its pointer valid.
  result.Format(LoadResString(IDS_COPYRIGHT).GetString(), text ? text : L"");
  return result;
}
