// The entry point of the linked-file census: a document opened only to count its linked files.
#include <cstring>

#include "core/docio/document_io_private.h"
#include "core/docio/linked_files.h"
#include "core/events/event_array.h"
#include "platform/win/read_write_exception.h"

namespace {

int Census(const wchar_t* path, uint32_t kind, LinkedFileCounts& counts) {
  DocumentIoBlock block;
  std::memset(&block, 0, sizeof block);
  block.m_nSize = sizeof block;
  // The events read are dropped: the census needs only their records.
  EVENT_ARRAY events(100000, 10);
  block.m_pEvents = &events;
  CKCXDataFile file(kind);
  if (const int opened = document_io::OpenForReading(file, path, block, document_io::Progress(nullptr, 0));
      opened != 0)
    return opened;
  document_io::ReadSignature(file, block);
  const int result = file.ReadSourcesAndLinks(events, counts);
  file.Close();
  if (result != 0) document_io::ShowCorrupted(path);
  return result;
}

}  // namespace

int ReadSourcesAndLinkedFiles(const wchar_t* path, uint32_t kind, LinkedFileCounts* counts) {
  if (!counts) return -1;
  try {
    return Census(path, kind, *counts);
  } catch (CReadWriteException* e) {
    e->Delete();
  } catch (...) {
  }
  document_io::ShowCorrupted(path);
  return -1;
}
