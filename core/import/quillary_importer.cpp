// The sister product's importer and its export preview: the data store created and connected, the
// export read, the case's fields offered and one row read per keyfact.
#include "core/import/quillary_importer.h"

#include <cstdio>
#include <string>
#include <utility>

#include "core/import/event_importer_private.h"
#include "core/import/field_values.h"
#include "core/import/mapping_data.h"
#include "core/import/quillary_preview_private.h"
#include "platform/io/wide_file.h"

namespace import {

using qly::kCase;
using qly::kKeyfact;

// Turns an export file into preview rows by looking up in the data store what the export names.
// importDataPreview creates the store, reads the export, connects the repository and finds the
// case; the case's fields join the mapping before BuildRow fills rows from the listed keyfacts.
// One PreviewPass carries the export, mapping and case through these last steps.
QuillaryImporter::QuillaryImporter(const std::wstring& sourcePath, const std::wstring& errorPath)
    : EventImporter(sourcePath, errorPath) {}

// The message is an argument to "%s", so a percent sign in a store's error text is not read as a
// format.
bool QuillaryImporter::Fail(std::wstring_view message) {
  writeToErrFile(L"%s", {message});
  closeErrFile();
  return false;
}

bool QuillaryImporter::importDataPreview(MappingData& mapping, ImportData& preview, bool& sendsSources) {
  openErrFile();
  sendsSources = false;
  // Every object of the store is released before the thread's use of the layer ends.
  const com::ThreadScope componentLayer;

  std::shared_ptr<qly::DataStore> store;
  try {
    std::shared_ptr<com::Unknown> created;
    com::CreateInstance(qly::kDataStoreClassId, created);
    store = std::dynamic_pointer_cast<qly::DataStore>(created);
  } catch (const com::Error& error) {
    return Fail(L"COM ERROR: " + error.ErrorMessage());
  } catch (...) {
    return Fail(L"ERROR: Exception caught");
  }
  if (!store) return Fail(L"COM ERROR: Failed to create QLYDataStore object");

  std::string bytes;
  FILE* file = _wfsopen(sourcePath().c_str(), L"rb", _SH_DENYNO);
  const bool read = file && detail::ReadAll(file, bytes);
  if (file) std::fclose(file);
  qly::Export exported;
  std::wstring missing;
  const qly::ExportRead result = read ? qly::ReadExport(bytes, exported, missing) : qly::ExportRead::kNotLoaded;
  if (result == qly::ExportRead::kNotLoaded) {
    writeToErrFile(loadString(IDS_IMPORT_COULD_NOT_OPEN), {sourcePath()});
    closeErrFile();
    return false;
  }
  if (result == qly::ExportRead::kIncomplete) return Fail(L"ERROR: Missing " + missing);

  // Keeps references to the export and the mapping, so both must outlive it. It stands outside the
  // try because the handler below needs it for Redacted.
  qly::PreviewPass pass(exported, mapping);
  try {
    const std::shared_ptr<qly::Repository> repository = store->OpenRepository(exported.m_repository, 0);
    if (!repository) return Fail(L"ERROR: Repository not found");
    // This handler writes a fixed text even for a COM error, so a store message quoting the
    // session identifier cannot reach the error file from here.
    try {
      if (repository->State() != 1) {
        repository->Connect();
        repository->AttachSession(exported.m_sessionId, nullptr);
      }
    } catch (...) {
      return Fail(L"ERROR: Exception caught");
    }
    pass.m_case = repository->ObjectByKind(kCase, exported.m_case);
    if (!pass.m_case) return Fail(L"ERROR: Case not found");

    sendsSources = exported.m_sendingSources;
    // PutSources fills field 6. It must leave, and the case's fields must join, before the field
    // numbers are copied to the preview.
    if (!sendsSources) mapping.Remove(6);
    AddCaseFields(pass);
    preview.m_fieldNumbers = mapping.m_fieldNumbers;
    preview.m_rows.clear();

    for (const qly::ExportKeyfact& listed : exported.m_keyfacts) {
      const std::shared_ptr<qly::Object> keyfact = pass.m_case->ObjectByKind(kKeyfact, listed.m_id);
      if (!keyfact) continue;
      FieldValues row;
      row.m_repository = exported.m_repository;
      row.m_case = exported.m_case;
      row.m_keyfact = listed.m_id;
      const qly::RowStatus status = BuildRow(pass, *keyfact, listed, row);
      // Rows read so far are kept: with A read, B left out and C ending the walk, the preview
      // holds A alone. BuildRow showed the failure in a message box, not the error file, so the
      // result can still be true.
      if (status == qly::RowStatus::kEndWalk) break;
      if (status == qly::RowStatus::kRead) preview.m_rows.push_back(std::move(row));
    }
  } catch (const com::Error& error) {
    // A store call that nothing else guards: the preview cannot go on without its answer.
    return Fail(L"COM ERROR: " + pass.Redacted(error.ErrorMessage()));
  } catch (...) {
    return Fail(L"ERROR: Exception caught");
  }
  return finishErrFile();
}

}  // namespace import
