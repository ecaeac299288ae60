// The info-popup column records of a slide: which event properties its information pop-up shows, in
// order, each shown or hidden.
#include "core/docio/record_chain.h"
#include "core/events/info_popup_columns.h"

namespace {

// Stores the column list as a chain with one record for each column, so the chain's order is the
// column order. Both directions commit late: the writer gives out the head and the reader replaces
// the caller's columns only after the whole chain has succeeded.
constexpr int kColumnTemplate = 64;
constexpr uint32_t kProperty = 690, kShown = 691;
constexpr uint32_t kFirstVersion = 768;

}  // namespace

int CKCXDataFile::WriteInfoPopupColumns(const CInfoPopupColumnsCollection& columns, uint32_t& head) {
  head = 0;
  record_chain::ChainWriter chain(*this, kColumnTemplate);
  for (size_t i = 0; i < columns.GetCount(); ++i) {
    chain.Set(kProperty, CNumberField<KcxTypes::EVENT_PROPERTY>(columns.GetAt(i).GetProperty()));
    chain.Set(kShown, CNumberField<bool>(columns.GetAt(i).IsShown()));
    if (const int result = chain.Write(); result != 0) return result;
  }
  head = chain.Head();
  return 0;
}

int CKCXDataFile::ReadInfoPopupColumns(CInfoPopupColumnsCollection& columns, uint32_t head) {
  // An older file counts as having no columns, so the caller's list is emptied and not kept.
  if (GetFileVersion() < kFirstVersion) {
    columns.Clear();
    return 0;
  }
  CInfoPopupColumnsCollection read;
  // Cleared so that columns a new collection may start with do not come before the stored ones.
  read.Clear();
  const int result = record_chain::ReadChain(*this, head, kColumnTemplate, [&](CDataRecord& record) {
    read.AddColumn(record_chain::Number<KcxTypes::EVENT_PROPERTY>(record, kProperty),
                   record_chain::Number<bool>(record, kShown));
    return 0;
  });
  if (result == 0) columns = read;
  return result;
}
