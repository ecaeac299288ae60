// Writing the host's objects as a whole document, family by family in the writing order; a reduced
// document is written from reduced copies.
#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "core/docio/column_list.h"
#include "core/docio/document_io_private.h"
#include "core/engine/chart_stack.h"
#include "core/engine/kcx_options.h"
#include "core/events/column_map.h"
#include "core/events/event_array.h"
#include "core/events/event_search.h"
#include "core/schema/header_record.h"
#include "core/styles/pools.h"
#include "platform/text/encoding.h"
#include "platform/win/devmode.h"
#include "platform/win/read_write_exception.h"

namespace {

using document_io::Progress;

bool HasEveryObject(const DocumentIoBlock& block) {
  return block.m_pDevMode && block.m_pPools && block.m_pChartOptions && block.m_pColumnMaps && block.m_pCriterion &&
         block.m_pEvents && block.m_pImportColumns && block.m_pRowHeights;
}

// What the families write: the host's events and columns, or the reduced copies of a kind-1 document.
struct WrittenObjects {
  EVENT_ARRAY* events;
  const ARRAY<ColumnMap>* columns;
};

void WriteFileInfo(CKCXDataFile& file, const DocumentIoBlock& block) {
  CDataRecord* header = file.GetPool()->GetHeaderRecord();
  if (!header) return;
  const DocumentFileInfo& info = block.m_Info;
  const char* name = info.m_szCreatorName;
  const std::string_view stored(name, std::find(name, name + header_record::kNameBytes, '\0'));
  header_record::SetDocumentInfo(*header, text::FromAnsi(stored),
                                 {info.m_nCreatorMajor, info.m_nCreatorMinor, info.m_nCreatorBuild});
  header_record::SetBlocks(*header, block.m_Signature1, block.m_Signature2);
}

// The families one after the other, each followed by its progress point; the first failure ends them.
int WriteFamilies(CKCXDataFile& file, const DocumentIoBlock& block, const WrittenObjects& written,
                  const Progress& progress) {
  int result = 0;
  const auto step = [&](float done, auto&& write) {
    if (result == 0 && (result = write()) == 0) progress(done);
  };
  CPools& pools = *block.m_pPools;
  EVENT_ARRAY& events = *written.events;
  step(0.01f, [&] { return file.WriteColumnMaps(*written.columns); });
  step(0.05f, [&] { return file.WriteChartOptions(*block.m_pChartOptions); });
  step(0.10f, [&] { return file.WriteColourPool(pools.m_Colors); });
  step(0.15f, [&] { return file.WritePenPool(pools.m_Pens); });
  step(0.20f, [&] { return file.WriteNodeTypePool(pools.m_NodeTypes); });
  step(0.25f, [&] { return file.WriteLongPool(pools.m_Longs); });
  step(0.30f, [&] { return file.WriteFontPool(pools.m_Fonts); });
  step(0.35f, [&] { return file.WriteFillPool(pools.m_Fills); });
  step(0.40f, [&] { return file.WriteShadowPool(pools.m_Shadows); });
  step(0.45f, [&] { return file.WriteConnectorShapePool(pools.m_ConnectorShapes); });
  step(0.50f, [&] { return file.WriteFlagShapePool(pools.m_FlagShapes); });
  step(0.55f, [&] { return file.WriteCategories(events.m_Categories); });
  step(0.75f, [&] { return file.WriteEvents(events); });
  step(0.85f, [&] { return file.WriteChartStack(*events.m_ChartStack); });
  step(0.90f, [&] { return file.WriteCriterion(*block.m_pCriterion); });
  step(0.95f, [&] { return file.WritePrinterSettings(*block.m_pDevMode); });
  step(0.97f, [&] { return file.WriteImportColumns(*block.m_pImportColumns); });
  step(0.98f, [&] { return file.WriteRowHeights(*block.m_pRowHeights); });
  return result;
}

int Write(const wchar_t* path, uint32_t kind, const DocumentIoBlock& block, const Progress& progress) {
  // A reduced document is written from copies, so the host's objects never change.
  EVENT_ARRAY reducedEvents(100000, 10);
  ARRAY<ColumnMap> reducedColumns;
  WrittenObjects written = {block.m_pEvents, block.m_pColumnMaps};
  if (kind == 1) {
    reducedEvents.copy(*block.m_pEvents);
    reducedEvents.ReduceToBFile();
    reducedColumns.Concat(*block.m_pColumnMaps);
    HideBFileColumns(reducedColumns);
    written = {&reducedEvents, &reducedColumns};
  }
  CKCXDataFile file(kind);
  int result = file.Create(path, CString());
  if (result == 0) {
    WriteFileInfo(file, block);
    result = WriteFamilies(file, block, written, progress);
    if (result != 0) progress(1.0f);
  }
  // Only a save whose every step succeeded is put in place; an unfinished one is dropped with the file
  // object, the old file staying as it was.
  if (result == 0) result = file.Close();
  progress(1.0f);
  return result;
}

}  // namespace

int WriteKCXFile(const wchar_t* path, uint32_t kind, DocumentIoBlock* block, ProgressCallback callback,
                 int64_t callerValue) {
  if (!document_io::IsAccepted(block) || !HasEveryObject(*block)) return -1;
  const Progress progress(callback, callerValue);
  // Nothing leaves the entry point: a short write, the size limit or an allocation fails the save.
  try {
    return Write(path, kind, *block, progress);
  } catch (CReadWriteException* e) {
    e->Delete();
  } catch (...) {
  }
  progress(1.0f);
  return -1;
}
