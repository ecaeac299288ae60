// EventImporter: the frame every importer shares: its source kind, error file, counters, statistics log
// and duplicate filter.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "core/events/event_property_names.h"
#include "core/import/import_file_type.h"

class cEVENT;
class EVENT_ARRAY;

namespace import {

// Ids of the importers' texts in the library's string table.
enum ImportStringId : uint32_t {
  IDS_IMPORT_COULD_NOT_OPEN = 13390,
  IDS_IMPORT_READ_ERROR = 13391,
  IDS_IMPORT_EVENT_NUMBER = 13392,
  IDS_IMPORT_NO_MEMORY = 13393,
  IDS_IMPORT_RESULTS = 13395,
  IDS_IMPORT_READ = 13396,
  IDS_IMPORT_ACCEPTED = 13397,
  IDS_IMPORT_UPDATED = 13398,
  IDS_IMPORT_REJECTED = 13399,
  IDS_IMPORT_ERRORS = 13400,
  IDS_IMPORT_NO_HISTORY_LIBRARY = 13401,
};

// Opens a numbered entry of the error file; the statistics log numbers the entries.
inline constexpr wchar_t kEntryMarker = L'\x0001';

class EventImporter {
 public:
  EventImporter(const std::wstring& sourcePath, const std::wstring& errorPath);
  virtual ~EventImporter();
  EventImporter(const EventImporter&) = delete;
  EventImporter& operator=(const EventImporter&) = delete;

  // Fills `events` from the source, value i of a record going to columns[i]. True exactly when no
  // message was written to the error file and none was lost.
  virtual bool import(const KcxTypes::EVENT_PROPERTY* columns, int count, EVENT_ARRAY* events) = 0;

  ImportFileType getImportFileType() const { return m_type; }

  // Removes repeats inside `imported` and the events `existing` holds already (a ZRW file's matches
  // stay, for the caller to update with), moving each from accepted to updated. `existing` is left as
  // it was; `imported` ends sorted by its own comparison, or by the duplicate comparison when it has none.
  void filterDuplicates(const EVENT_ARRAY& existing, EVENT_ARRAY& imported);
  // The index of the first event equal to `event` by the sister product's two keys, -1 when none.
  // Builds an index of `events` once and keeps it while the list keeps its length; the list's order
  // is never changed.
  int32_t isExistingQLYEvent(const EVENT_ARRAY& events, const cEVENT& event);

  // Writes the counts, then the error file's messages with the entries numbered. Nothing is written
  // when the log cannot be created; the error file is deleted afterwards when asked.
  void writeStatsToLogFile(const std::wstring& logPath, const std::wstring& title, bool deleteErrors);

  int64_t getRead() const { return m_nRead; }
  int64_t getAccepted() const { return m_nAccepted; }
  int64_t getRejected() const { return m_nRejected; }
  int64_t getUpdated() const { return m_nUpdated; }
  // True when a message could not be written because the error file would not open or take it.
  bool errorsLost() const { return m_bErrorsLost; }

  static std::wstring loadString(uint32_t id);

 protected:
  // Replaces an earlier file; does nothing when one is open or the path is empty.
  void openErrFile();
  void closeErrFile();
  // No message written (a lost message counts as written).
  bool isErrFileEmpty() const;
  void deleteErrFile();
  // The format's "%s" and "%d" take the arguments in order, already as text. An argument never opens
  // an entry: its U+0001 characters become U+FFFD.
  void writeToErrFile(std::wstring_view format, std::initializer_list<std::wstring_view> arguments = {});
  // The end of every import: closes the error file and deletes it when it stayed empty; true then.
  bool finishErrFile();

  const std::wstring& sourcePath() const { return m_szSourcePath; }

  int64_t m_nRead = 0;
  int64_t m_nAccepted = 0;
  int64_t m_nRejected = 0;
  int64_t m_nUpdated = 0;

 private:
  struct QlyIndex;
  // Defined beside the index, so that this header needs none of it.
  struct QlyIndexDeleter {
    void operator()(QlyIndex* index) const;
  };

  ImportFileType m_type;
  std::wstring m_szSourcePath;
  std::wstring m_szErrorPath;
  FILE* m_pErrFile = nullptr;
  bool m_bErrorsLost = false;
  bool m_bErrFileFailed = false;
  std::unique_ptr<QlyIndex, QlyIndexDeleter> m_qlyIndex;
};

}  // namespace import
