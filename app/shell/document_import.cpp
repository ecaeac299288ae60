// The document's import of an event file: the importer's events inserted, or merged into the events an
// earlier import of the same record made, as one undo step.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/grid/yarnlog_view.h"
#include "app/shell/document_hints.h"
#include "app/shell/import_date_span.h"
#include "app/shell/main_window_send.h"
#include "app/shell/progress.h"
#include "app/shell/temp_files.h"
#include "app/shell/yarnlog_doc.h"
#include "core/events/event.h"
#include "core/import/event_importer_factory.h"
#include "core/import/vuvazova_importer.h"
#include "core/styles/pools.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/posted_object.h"
#include "platform/mfc/win_app.h"
#include "platform/text/case_fold.h"

namespace {

using KcxTypes::EVENT_PROPERTY;

// The caption parts a people-search download's events show.
constexpr LONG kDownloadCaptionType = 263;

bool ImportPathEndsWith(const CString& path, const wchar_t* ending) {
  const int n = static_cast<int>(std::wcslen(ending));
  return path.GetLength() >= n && text::EqualsNoCase(path.Right(n).str(), ending);
}

// The columns an importer's values go to, by the kind of file.
std::vector<EVENT_PROPERTY> ImportColumns(int kind) {
  using namespace KcxTypes;
  const std::vector<EVENT_PROPERTY> common{EP_NAME,     EP_START_DATE, EP_START_TIME, EP_END_DATE, EP_END_TIME,
                                           EP_CATEGORY, EP_PLACE,      EP_NOTES,      EP_SOURCES};
  std::vector<EVENT_PROPERTY> columns;
  if (kind == import::IFT_ZRW || kind == import::IFT_QUILLARY_SEND) columns = {EP_SPARE_TEXT_17, EP_SPARE_TEXT_18};
  columns.insert(columns.end(), common.begin(), common.end());
  if (kind == import::IFT_KINSWEEP) columns.push_back(EP_SOURCE_LINK);
  return columns;
}

// The remembered mapping holds the entry: same column, column kind, field name (exactly) and field kind.
bool RemembersMapping(const std::vector<ImportColumnRecord>& remembered, const ImportColumnRecord& entry) {
  return std::any_of(remembered.begin(), remembered.end(), [&](const ImportColumnRecord& kept) {
    return kept.m_nPropertyId == entry.m_nPropertyId && kept.m_nColumnType == entry.m_nColumnType &&
           kept.m_szFieldName == entry.m_szFieldName && kept.m_nFieldType == entry.m_nFieldType;
  });
}

bool MapsSources(const std::vector<ImportColumnRecord>& mapping) {
  return std::any_of(mapping.begin(), mapping.end(),
                     [](const ImportColumnRecord& entry) { return entry.m_nPropertyId == KcxTypes::EP_SOURCES; });
}

// The events from the index on went in unjournaled: one insertion record now holds them all, written
// from their positions, so that an import's journal reads none of the events that were there before.
void JournalImportedEvents(EVENT_ARRAY& events, int32_t first) {
  if (first >= events.Length()) return;
  std::vector<int32_t> added;
  added.reserve(static_cast<size_t>(events.Length() - first));
  for (int32_t i = first; i < events.Length(); ++i) {
    events[i].SetDirty(true);
    added.push_back(i);
  }
  events.jwrite(JOURNAL_INSERT, added);
  for (int32_t i = first; i < events.Length(); ++i) events[i].SetDirty(false);
}

std::wstring ImportedText(const cEVENT& event, EVENT_PROPERTY property) {
  std::wstring text;
  event.Get(property, text);
  return text;
}

}  // namespace

void CYarnlogDoc::OnFileImport() {
  SendToMainWindow(WM_SWITCH_PAGE, 1, static_cast<LPARAM>(FramePage::EventEntry));
  ImportFile(nullptr, nullptr);
}

int CYarnlogDoc::ImportFile(const wchar_t* path, const wchar_t* options) {
  const CString file = path ? path : L"";
  const bool zrw = ImportPathEndsWith(file, L".zrw"), kxm = ImportPathEndsWith(file, L".kxm");
  if (m_events.Length() == 0 && !file.IsEmpty() && !zrw) {
    OnNewDocument();
    if (kxm) m_chartOptions.m_EventCaptionType = GetPools()->m_Longs.Add(kDownloadCaptionType);
  }
  CWnd* main = AfxGetMainWnd();
  if (zrw && main && main->IsIconic()) main->ShowWindow(SW_RESTORE);
  int ran = 0;
  const CString logPath = GetImportLogFilePath();
  {
    CWaitCursor wait;
    const CString errorPath = GetImportErrorFilePath();
    m_events.jstartTransaction();
    ran = RunImport(path ? file.GetString() : nullptr, logPath, errorPath, options);
    if (ran) {
      UpdateAllViews(nullptr, HINT_IMPORTED);
      if (CYarnlogView* entry = EntryView()) entry->LayOutAgain();
      SetModifiedFlag(TRUE);
    }
  }
  // The status bar counts the imported events now, not at the next page switch.
  if (ran && main) main->PostMessage(WM_REFRESH_STATUS_TEXTS);
  // The frame takes the copy and deletes it; without a frame nobody offers the log.
  if (ran && !kxm && main) PostMessageWithObject(*main, WM_IMPORT_RESULTS, std::make_unique<CString>(logPath));
  return ran;
}

int CYarnlogDoc::RunImport(const wchar_t* path, const wchar_t* logPath, const wchar_t* errorPath,
                           const wchar_t* options) {
  m_bImportComplete = false;
  ReportProgress(0.0f);
  CString file = path ? path : L"";
  if (!path) {
    file = RunTextImportWizard();
    if (file == L"cancel") return 0;
    if (m_events.Length() == 0) OnNewDocument();
  }
  std::unique_ptr<import::EventImporter> importer(
      import::EventImporterFactory().create(file.GetString(), errorPath ? errorPath : L""));
  if (!importer) return 0;
  const int kind = importer->getImportFileType();
  EVENT_ARRAY imported(1, 10);
  const std::vector<EVENT_PROPERTY> columns = ImportColumns(kind);
  m_bImportRunning = true;
  struct ImportRunning {
    bool& flag;
    ~ImportRunning() { flag = false; }
  } running{m_bImportRunning};
  // The sister-product wizard's choices; for every other kind no mapping, and the importer's result.
  QuillaryImport wizard;
  std::vector<ImportColumnRecord>& mapping = wizard.mapping;
  const bool& addOnly = wizard.addOnly;
  bool& read = wizard.read;
  if (kind == import::IFT_QUILLARY_SEND) {
    if (!RunQuillaryWizard(*importer, file, columns, imported, options, wizard)) return 0;
  } else {
    read = importer->import(columns.data(), static_cast<int>(columns.size()), &imported);
  }
  if (read && kind != import::IFT_KINSWEEP) importer->filterDuplicates(m_events, imported);
  if (kind == import::IFT_QUILLARY_SEND) FinishQuillaryImport(imported, wizard);

  const int32_t n = imported.Length();
  ReportProgress(0.25f);
  LinkRelocationMap moved;
  int32_t spans = 0;
  const int32_t firstNew = m_events.Length();
  for (int32_t i = 0; i < n; ++i) {
    imported[i].SuppressJournaling(true);
    MergeImportedEvent(*importer, kind, imported[i], i, n, mapping, addOnly, moved, spans);
    if (i % 5 == 0) ReportProgress(0.25f + 0.7f * static_cast<float>(i) / static_cast<float>(n));
  }
  JournalImportedEvents(m_events, firstNew);
  m_columnChanges = mapping;
  if (kind == import::IFT_KINSWEEP) MakeDownloadCharts(static_cast<import::VuvazovaImporter&>(*importer));
  m_bImportRunning = false;
  // The log names its file: the wizard's stored source path, or the file itself when no wizard ran.
  const CString& source = m_strImportFilePath.IsEmpty() ? file : m_strImportFilePath;
  importer->writeStatsToLogFile(logPath ? logPath : L"", source.GetString(), true);
  m_bImportComplete = read;
  ReportProgress(1.0f);
  return 1;
}

void CYarnlogDoc::MergeImportedEvent(import::EventImporter& importer, int kind, const cEVENT& imported, int32_t i,
                                     int32_t n, const std::vector<ImportColumnRecord>& mapping, bool addOnly,
                                     LinkRelocationMap& moved, int32_t& spans) {
  const bool sameRecordKind = kind == import::IFT_ZRW || kind == import::IFT_QUILLARY_SEND;
  const long existing = sameRecordKind ? importer.isExistingQLYEvent(m_events, imported) : -1;
  if (existing < 0) {
    const bool refresh = i % (n / 10 + 5) == 0;
    if (MapsSources(mapping)) {
      cEVENT linked(imported);
      linked.SuppressJournaling(true);  // a copy journals again; the import's one record has it
      RelocateSendFolderLinks(linked, moved, nullptr);
      InsertEvent(linked, refresh, -1);
    } else {
      InsertEvent(imported, refresh, -1);
    }
  } else {
    UpdateImportedEvent(existing, imported, mapping, addOnly, moved);
  }
  AddDateSpanEvents(imported, mapping, addOnly, spans);
}

void CYarnlogDoc::UpdateImportedEvent(long index, const cEVENT& imported,
                                      const std::vector<ImportColumnRecord>& mapping, bool addOnly,
                                      LinkRelocationMap& moved) {
  cEVENT& event = m_events[index];
  for (const ImportColumnRecord& entry : mapping) {
    if (addOnly && RemembersMapping(m_columnChanges, entry)) continue;
    event.Properties().RemoveProperty(entry.m_nPropertyId);
    std::shared_ptr<VKEP_EventProperty> value;
    if (imported.Properties().FindProperty(entry.m_nPropertyId, value) && value) {
      event.Properties().AddProperty(entry.m_nPropertyId, value->Clone());
    }
    if (entry.m_nPropertyId == KcxTypes::EP_SOURCES) RelocateSendFolderLinks(event, moved, nullptr);
  }
  event.SetDirty(true);
  EventIndexHint hint;
  hint.m_nIndex = static_cast<int32_t>(index);
  UpdateAllViews(nullptr, HINT_EVENT_REPLACED, &hint);
  SetModifiedFlag(TRUE);
  event.SetDirty(false);
  RedrawEventRows(static_cast<int>(index), imported);
}

void CYarnlogDoc::AddDateSpanEvents(const cEVENT& imported, const std::vector<ImportColumnRecord>& mapping,
                                    bool addOnly, int32_t& spans) {
  for (const ImportColumnRecord& entry : mapping) {
    if (entry.m_nPropertyId < KcxTypes::EP_CUSTOM || entry.m_nColumnType != VKEP_EventProperty::ST_DATE) continue;
    if (addOnly && RemembersMapping(m_columnChanges, entry)) continue;
    const std::wstring custom = ImportedText(imported, entry.m_nPropertyId);
    const std::wstring start = ImportedText(imported, KcxTypes::EP_START_DATE);
    const std::wstring end = ImportedText(imported, KcxTypes::EP_END_DATE);
    if (custom.empty() || (start.empty() && end.empty())) continue;
    cEVENT span;
    span.SuppressJournaling(true);
    span.Properties() = imported.Properties();
    span.m_szCategory = imported.m_szCategory;
    span.Set(KcxTypes::EP_SPARE_TEXT_17, ImportedText(imported, KcxTypes::EP_SPARE_TEXT_17));
    span.Set(KcxTypes::EP_SPARE_TEXT_18, L":" + ImportedText(imported, KcxTypes::EP_SPARE_TEXT_18));
    // Dated before it goes in, so that the journal's insertion record holds the event as it stays.
    if (!SetDateSpanDates(span, custom, start, end)) continue;
    InsertEvent(span, spans % 5 == 0, -1);
    ++spans;
  }
}
