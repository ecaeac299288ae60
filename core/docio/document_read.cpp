// Reading a whole document into the host's objects, family by family in the reading order, and the
// query of a file's header information.
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

#include "core/docio/document_io_private.h"
#include "core/engine/chart_stack.h"
#include "core/engine/report_engine.h"
#include "core/engine/kcx_options.h"
#include "core/events/column_map.h"
#include "core/events/event_array.h"
#include "core/events/event_search.h"
#include "core/styles/pools.h"
#include "platform/win/devmode.h"
#include "platform/win/read_write_exception.h"

namespace {

using document_io::Progress;

// The families run one after the other until one fails; each that runs reports its progress point.
class FamilyReader {
 public:
  FamilyReader(const CKCXDataFile& file, const Progress& progress)
      : m_Progress(progress), m_nVersion(file.GetFileVersion()) {}

  // Runs read() when the object is there and the file is at least of the gate's version.
  template <class Read>
  void Run(const void* object, uint32_t gate, float done, Read&& read) {
    if (m_nResult != 0 || !object || m_nVersion < gate) return;
    m_nResult = read();
    if (m_nResult == 0) m_Progress(done);
  }
  int Result() const { return m_nResult; }

 private:
  const Progress& m_Progress;
  uint32_t m_nVersion;
  int m_nResult = 0;
};

// The event reader takes its column kinds from shared columns.
std::vector<std::shared_ptr<ColumnMap>> SharedColumns(const ARRAY<ColumnMap>& columns) {
  std::vector<std::shared_ptr<ColumnMap>> shared;
  for (int32_t i = 0; i < columns.Length(); ++i) shared.push_back(std::make_shared<ColumnMap>(columns[i]));
  return shared;
}

int ReadFamilies(CKCXDataFile& file, DocumentIoBlock& block, const Progress& progress) {
  FamilyReader families(file, progress);
  families.Run(block.m_pColumnMaps, 338, 0.10f, [&] {
    block.m_pColumnMaps->destroy();
    return file.ReadColumnMaps(*block.m_pColumnMaps);
  });
  if (CPools* pools = block.m_pPools) {
    families.Run(pools, 272, 0.15f, [&] { return file.ReadColourPool(pools->m_Colors); });
    families.Run(pools, 272, 0.20f, [&] { return file.ReadPenPool(pools->m_Pens); });
    families.Run(pools, 272, 0.25f, [&] { return file.ReadNodeTypePool(pools->m_NodeTypes); });
    families.Run(pools, 272, 0.30f, [&] { return file.ReadLongPool(pools->m_Longs); });
    families.Run(pools, 272, 0.35f, [&] { return file.ReadFontPool(pools->m_Fonts); });
    families.Run(pools, 272, 0.40f, [&] { return file.ReadFlagShapePool(pools->m_FlagShapes); });
    families.Run(pools, 272, 0.45f, [&] { return file.ReadConnectorShapePool(pools->m_ConnectorShapes); });
    families.Run(pools, 306, 0.50f, [&] { return file.ReadFillPool(pools->m_Fills); });
    families.Run(pools, 310, 0.55f, [&] { return file.ReadShadowPool(pools->m_Shadows); });
  }
  families.Run(block.m_pChartOptions, 272, 0.60f, [&] { return file.ReadChartOptions(*block.m_pChartOptions); });
  if (EVENT_ARRAY* events = block.m_pEvents) {
    // The category reader keeps its own first version.
    families.Run(events, 0, 0.65f, [&] { return file.ReadCategories(events->m_Categories); });
    families.Run(events, 282, 0.70f, [&] { return file.ReadChartStack(*events->m_ChartStack); });
    families.Run(events, 0, 0.80f, [&] {
      if (!block.m_pColumnMaps) return file.ReadEvents(*events, nullptr);
      const std::vector<std::shared_ptr<ColumnMap>> columns = SharedColumns(*block.m_pColumnMaps);
      return file.ReadEvents(*events, &columns);
    });
    if (families.Result() == 0) {
      CChartStack& stack = *events->m_ChartStack;
      for (int i = 0; i < stack.Length(); ++i) {
        if (CReportEngine* chart = stack[i].GetActiveChart()) chart->SetOptions(block.m_pChartOptions);
      }
    }
  }
  families.Run(block.m_pDevMode, 290, 0.90f, [&] { return file.ReadPrinterSettings(*block.m_pDevMode); });
  families.Run(block.m_pCriterion, 297, 0.95f, [&] { return file.ReadCriterion(*block.m_pCriterion); });
  families.Run(block.m_pImportColumns, 768, 0.97f, [&] { return file.ReadImportColumns(*block.m_pImportColumns); });
  families.Run(block.m_pRowHeights, 768, 0.98f, [&] { return file.ReadRowHeights(*block.m_pRowHeights); });
  return families.Result();
}

int Read(const wchar_t* path, uint32_t kind, DocumentIoBlock& block, const Progress& progress) {
  CKCXDataFile file(kind);
  if (const int opened = document_io::OpenForReading(file, path, block, progress); opened != 0) {
    progress(1.0f);
    return opened;
  }
  document_io::ReadSignature(file, block);
  progress(0.05f);
  const int result = ReadFamilies(file, block, progress);
  if (result != 0) {
    // A family fails on a damaged chain or a value it cannot hold: the file is damaged for the user.
    progress(1.0f);
    file.Close();
    progress(1.0f);
    document_io::ShowCorrupted(path);
    return result;
  }
  file.Close();
  progress(1.0f);
  return 0;
}

}  // namespace

int ReadKCXFile(const wchar_t* path, uint32_t kind, DocumentIoBlock* block, ProgressCallback callback,
                int64_t callerValue) {
  if (!document_io::IsAccepted(block)) return -1;
  const Progress progress(callback, callerValue);
  progress(0.0f);
  // Nothing leaves the entry point: what a damaged file makes the engine, the column catalogue or an
  // allocation throw ends the read as damaged, the objects keeping what was read.
  try {
    return Read(path, kind, *block, progress);
  } catch (CReadWriteException* e) {
    e->Delete();
  } catch (...) {
  }
  document_io::ShowCorrupted(path);
  return -1;
}

int GetKcxFileVersion(const wchar_t* path, uint32_t kind, DocumentFileInfo* info) {
  if (!info) return 0;
  // The start of a read alone, which also knows a newer file by its header: the host names its writer.
  try {
    DocumentIoBlock block;
    std::memset(&block, 0, sizeof block);
    block.m_nSize = sizeof block;
    CKCXDataFile file(kind);
    const int opened = document_io::OpenForReading(file, path, block, Progress(nullptr, 0));
    file.Close();
    if (opened != 0 && !file.IsNewerFile()) return 0;
    *info = block.m_Info;
    return 1;
  } catch (const std::exception&) {
    return 0;  // nothing may leave a plain export
  }
}
