// The parameter block of the document reader and writer, filled with a document's own objects.
#pragma once

#include "core/docio/document_io.h"

class CYarnlogDoc;

// Zeroed, sized, and pointing at the document's pools, chart options, criterion, import columns and row
// heights, with the given events, columns and page settings.
DocumentIoBlock MakeDocumentBlock(CYarnlogDoc& doc, EVENT_ARRAY& events, ARRAY<ColumnMap>& columns, DEVMODEW* page);
