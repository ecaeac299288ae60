// The importers' texts of the library's string table.
#include "core/import/event_importer.h"

namespace import {
namespace {

struct Entry {
  uint32_t id;
  const wchar_t* text;
};

// A template must not start with 0-9 or a-f right after \x0001, because the escape takes in every
// hex digit that follows. IDS_IMPORT_RESULTS ends in 24 dashes, the length of "Import Results for
// file ", and has no line end: writeStatsToLogFile adds the dashes for path and colon, then the
// line end.
constexpr Entry kStrings[] = {
    {IDS_IMPORT_COULD_NOT_OPEN, L"Could not open %s. \n"},
    {IDS_IMPORT_READ_ERROR, L"\x0001There was an error reading from the file.\n"},
    {IDS_IMPORT_EVENT_NUMBER, L"Event Number %d\n"},
    {IDS_IMPORT_NO_MEMORY, L"\x0001Insufficient memory.\n"},
    {IDS_IMPORT_RESULTS, L"Import Results for file %s:\n------------------------"},
    {IDS_IMPORT_READ, L"Number of events read: %d\n"},
    {IDS_IMPORT_ACCEPTED, L"Number of events accepted: %d\n"},
    {IDS_IMPORT_UPDATED, L"Number of events updated or already existed: %d\n"},
    {IDS_IMPORT_REJECTED, L"Number of events rejected: %d\n"},
    {IDS_IMPORT_ERRORS, L"\n\nErrors:\n-------"},
    {IDS_IMPORT_NO_HISTORY_LIBRARY, L"Could not load yarnlog.dll"},
};

}  // namespace

std::wstring EventImporter::loadString(uint32_t id) {
  for (const Entry& entry : kStrings) {
    if (entry.id == id) return entry.text;
  }
  // An id without an entry gives an empty text, not an error.
  return {};
}

}  // namespace import
