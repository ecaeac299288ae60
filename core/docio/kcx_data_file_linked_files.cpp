// The linked-file census of a document: the extensions of the files its events' attachments and
// property values name, counted without reading the rest of the document.
#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include "core/docio/linked_files.h"
#include "core/docio/record_chain.h"
#include "core/events/event_array.h"

namespace {

// Counts file extensions by walking three kinds of chains. The event chain is read first: it fills
// events and yields the heads of each event's attachment and value chains, which are then read in
// two passes. Attachment paths are counted as they are, while value texts are split at tabs and
// each piece must first pass IsLinkedDocument. After a failure, the events and counts gathered so
// far stay.
constexpr int kEventTemplate = 1, kAttachmentTemplate = 20, kValueTemplate = 57;
constexpr uint32_t kEventHead = 21, kSourceText = 4, kSourceLink = 662, kAttachments = 192, kValues = 686;
constexpr uint32_t kPath = 189, kValueText = 688;
constexpr uint32_t kFirstEventsVersion = 261, kAttachmentsVersion = 305, kSourceLinkVersion = 371, kValuesVersion = 768;

// The extensions, compared as they are; one also matches the longer extensions that begin with it.
constexpr const wchar_t* kDocumentExtensions[] = {
    L".pdf", L".doc", L".docx", L".XLS", L".xls", L".xlsx", L".bmp", L".gif", L".jpe", L".jpg", L".png", L".tif",
    L".txt", L".scc", L".eml", L".dat", L".lfp", L".OPT", L".xml", L".msg", L".pex", L".ppt", L".pptx", L".rtf",
    L".htm", L".wpd", L".wp",  L".docm", L".dotx", L".dotm", L".xps", L".odt", L".csv", L".wma", L".xbk", L".zip",
    L".asc", L".css", L".dtd", L".ptx", L".ico", L".lef", L".pcf", L".ptf", L".ptz", L".mpg", L".vid", L".wmv"};

// The pieces of a text between tabs; a run of tabs separates like one, and no piece is empty.
std::vector<std::wstring> TabPieces(const std::wstring& text) {
  std::vector<std::wstring> pieces;
  size_t start = 0;
  while (start < text.size()) {
    // Without a further tab, find gives npos and min cuts it to the text's length. For a.pdf, two
    // tabs and b.doc, end is 5, 6 and 12; the middle round is empty and skipped.
    const size_t end = std::min(text.find(L'\t', start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

}  // namespace

void CountLinkedFileExtension(const std::wstring& path, LinkedFileCounts& counts) {
  const size_t dot = path.rfind(L'.');
  // Only the last dot counts: report.final.pdf goes under pdf. A path without a dot is its own
  // key.
  std::wstring& count = counts[dot == std::wstring::npos ? path : path.substr(dot + 1)];
  // Counts are kept as decimal text. A new key starts empty and becomes 1; a stored 9 is parsed
  // and becomes 10.
  count = count.empty() ? L"1" : std::to_wstring(std::wcstol(count.c_str(), nullptr, 10) + 1);
}

int CKCXDataFile::IsLinkedDocument(std::wstring text) {
  for (const wchar_t* extension : kDocumentExtensions) {
    // Matches anywhere in the text, not just at its end.
    if (text.find(extension) != std::wstring::npos) return 1;
  }
  return 0;
}

int CKCXDataFile::ReadSourcesAndLinks(EVENT_ARRAY& events, LinkedFileCounts& counts) {
  const uint32_t version = GetFileVersion();
  if (!GetPool() || !GetPool()->GetHeaderRecord() || version < kFirstEventsVersion) return 0;
  std::vector<uint32_t> attachments, values;
  // One event serves all records. From version 371 on its source text and link are set anew for
  // each record; in older files it is inserted without them.
  cEVENT event;
  const int read = record_chain::ReadChain(*this, record_chain::HeaderHead(*this, kEventHead), kEventTemplate,
                                           [&](CDataRecord& record) {
    if (version >= kSourceLinkVersion) {
      const std::wstring source = record_chain::Text(record, kSourceText);
      const std::wstring link = record_chain::Text(record, kSourceLink);
      event.SetTextAndLinkFor(KcxTypes::EP_SOURCES, &source, &link, 0);
    }
    // Versions without the field get 0, the head that stands for no chain.
    attachments.push_back(version >= kAttachmentsVersion ? record_chain::ChainHead(record, kAttachments) : 0);
    values.push_back(version >= kValuesVersion ? record_chain::ChainHead(record, kValues) : 0);
    return events.Insert(event) < 0 ? -1 : 0;
  });
  if (read != 0) return read;
  for (uint32_t head : attachments) {
    const int result = record_chain::ReadChain(*this, head, kAttachmentTemplate, [&](CDataRecord& record) {
      CountLinkedFileExtension(record_chain::Text(record, kPath), counts);
      return 0;
    });
    if (result != 0) return result;
  }
  for (uint32_t head : values) {
    const int result = record_chain::ReadChain(*this, head, kValueTemplate, [&](CDataRecord& record) {
      for (const std::wstring& piece : TabPieces(record_chain::Text(record, kValueText))) {
        if (IsLinkedDocument(piece)) CountLinkedFileExtension(piece, counts);
      }
      return 0;
    });
    if (result != 0) return result;
  }
  return 0;
}
