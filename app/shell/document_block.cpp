// The document's parameter block for the reader and writer.
#include "app/shell/document_block.h"

#include <cstring>

#include "app/shell/yarnlog_doc.h"
#include "core/styles/pools.h"

// Gathers a document's objects into one block for the reader and writer. The block only borrows:
// its pointers lead to the caller's events, columns and page and into the document, so all of
// these must outlive it.
DocumentIoBlock MakeDocumentBlock(CYarnlogDoc& doc, EVENT_ARRAY& events, ARRAY<ColumnMap>& columns, DEVMODEW* page) {
  DocumentIoBlock block;
  std::memset(&block, 0, sizeof block);
  block.m_nSize = sizeof block;
  block.m_pDevMode = page;
  block.m_pPools = GetPools();
  block.m_pChartOptions = &doc.m_chartOptions;
  block.m_pColumnMaps = &columns;
  block.m_pCriterion = &doc.m_searchCriterion;
  block.m_pEvents = &events;
  block.m_pImportColumns = &doc.m_columnChanges;
  block.m_pRowHeights = &doc.m_rowHeights;
  return block;
}
