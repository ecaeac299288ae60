// The row-height records of a document: the heights the user gave to rows of the event grid.
#include "core/docio/record_chain.h"

namespace {

constexpr int kRowTemplate = 66;
constexpr uint32_t kHead = 698;
constexpr uint32_t kRow = 699, kHeight = 700;
constexpr uint32_t kFirstVersion = 768;

}  // namespace

int CKCXDataFile::WriteRowHeights(const std::map<int32_t, int32_t>& heights) {
  record_chain::ChainWriter chain(*this, kRowTemplate, kHead);
  for (const auto& [row, height] : heights) {
    chain.Set(kRow, CNumberField<LONG>(row));
    chain.Set(kHeight, CNumberField<LONG>(height));
    if (const int result = chain.Write(); result != 0) return result;
  }
  return 0;
}

int CKCXDataFile::ReadRowHeights(std::map<int32_t, int32_t>& heights) {
  if (GetFileVersion() < kFirstVersion) return 0;
  std::map<int32_t, int32_t> read;
  const int result = record_chain::ReadChain(*this, record_chain::HeaderHead(*this, kHead), kRowTemplate,
                                             [&](CDataRecord& record) {
                                               read.emplace(record_chain::Number<LONG>(record, kRow),
                                                            record_chain::Number<LONG>(record, kHeight));
                                               return 0;
                                             });
  // A row the map holds keeps its height.
  if (result == 0) heights.insert(read.begin(), read.end());
  return result;
}
