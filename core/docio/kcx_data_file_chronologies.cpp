// The chronology records of a document, one per chronology of the list, and each chronology's chain
// of the columns it shows.
#include <memory>
#include <new>

#include "core/docio/record_chain.h"
#include "core/engine/chronology.h"

namespace {

// Saving works from the bottom up: each chronology's annotation chains and column chain are
// written first, because the chronology record stores their head numbers and those must be known
// by then. Reading runs the other way: the whole chronology chain is read first, with the heads
// set aside, and the annotations and columns are filled in by two later passes. In both directions
// entry i of the heads belongs to chronology i, so the two lists must grow together.
constexpr int kChronologyTemplate = 17, kColumnTemplate = 16;
constexpr uint32_t kHead = 135;
constexpr uint32_t kAnnotations = 132, kTitles = 133, kFooters = 134, kColumns = 136;
constexpr uint32_t kColumn = 123;  // of a column record
constexpr uint32_t kFirstVersion = 285;

struct Heads {
  uint32_t annotations = 0, titles = 0, footers = 0, columns = 0;
};

}  // namespace

// The head stays 0 until the last column is written, so a failed write never gives the caller the
// head of a half-written chain.
int CKCXDataFile::WriteColumnList(const std::vector<KcxTypes::EVENT_PROPERTY>& columns, uint32_t& head) {
  head = 0;
  record_chain::ChainWriter chain(*this, kColumnTemplate);
  for (const KcxTypes::EVENT_PROPERTY column : columns) {
    chain.Set(kColumn, CNumberField<LONG>(column));
    if (const int result = chain.Write(); result != 0) return result;
  }
  head = chain.Head();
  return 0;
}

// Columns are gathered in a local list and moved over only on success: a failed read leaves the
// caller's list as it was, and a good one replaces it instead of adding to it.
int CKCXDataFile::ReadColumnList(std::vector<KcxTypes::EVENT_PROPERTY>& columns, uint32_t head) {
  std::vector<KcxTypes::EVENT_PROPERTY> read;
  const int result = record_chain::ReadChain(*this, head, kColumnTemplate, [&](CDataRecord& record) {
    read.push_back(static_cast<KcxTypes::EVENT_PROPERTY>(record_chain::Number<LONG>(record, kColumn)));
    return 0;
  });
  if (result == 0) columns = std::move(read);
  return result;
}

int CKCXDataFile::WriteChronologies(const std::vector<CChronology*>& chronologies) {
  // Clearing the header first means that a save failing in the passes below leaves no link to an
  // earlier chain.
  record_chain::SetHeaderHead(*this, kHead, 0);
  std::vector<Heads> heads(chronologies.size());
  for (size_t i = 0; i < chronologies.size(); ++i) {
    Heads& h = heads[i];
    if (const int result = WriteChartAnnotations(*chronologies[i], h.annotations, h.titles, h.footers); result != 0) {
      return result;
    }
  }
  for (size_t i = 0; i < chronologies.size(); ++i) {
    if (const int result = WriteColumnList(chronologies[i]->ColumnsToShow(), heads[i].columns); result != 0) {
      return result;
    }
  }
  record_chain::ChainWriter chain(*this, kChronologyTemplate, kHead);
  int first = 0;
  for (const Heads& h : heads) {
    chain.Set(kAnnotations, CNumberField<ULONG>(h.annotations));
    chain.Set(kTitles, CNumberField<ULONG>(h.titles));
    chain.Set(kFooters, CNumberField<ULONG>(h.footers));
    chain.Set(kColumns, CNumberField<ULONG>(h.columns));
    // A failed record does not stop the loop, and the first failure is the one reported: results
    // 0, -1, 0, -2 return -1.
    if (const int result = chain.Write(); first == 0) first = result;
  }
  return first;
}

int CKCXDataFile::ReadChronologies(std::vector<std::unique_ptr<CChronology>>& chronologies) {
  if (GetFileVersion() < kFirstVersion) return 0;
  std::vector<CChronology*> read;
  std::vector<Heads> heads;
  if (const int result = record_chain::ReadChain(*this, record_chain::HeaderHead(*this, kHead), kChronologyTemplate,
                                                 [&](CDataRecord& record) {
                                                   std::unique_ptr<CChronology> chronology(new (std::nothrow) CChronology());
                                                   if (!chronology) return -1;
                                                   heads.push_back({record_chain::ChainHead(record, kAnnotations),
                                                                    record_chain::ChainHead(record, kTitles),
                                                                    record_chain::ChainHead(record, kFooters),
                                                                    record_chain::ChainHead(record, kColumns)});
                                                   // The caller's list takes ownership, while this
                                                   // plain pointer stays valid because moving a
                                                   // unique_ptr does not move its object. Indexing this
                                                   // list rather than the caller's keeps the heads
                                                   // matched even if the caller's list already held
                                                   // entries.
                                                   read.push_back(chronology.get());
                                                   chronologies.push_back(std::move(chronology));
                                                   return 0;
                                                 });
      result != 0)
    return result;
  // If a pass fails, the chronologies already added stay in the caller's list, partly filled.
  for (size_t i = 0; i < read.size(); ++i) {
    const Heads& h = heads[i];
    if (const int result = ReadChartAnnotations(*read[i], h.annotations, h.titles, h.footers); result != 0) return result;
  }
  for (size_t i = 0; i < read.size(); ++i) {
    if (const int result = ReadColumnList(read[i]->ColumnsToShow(), heads[i].columns); result != 0) return result;
  }
  return 0;
}
