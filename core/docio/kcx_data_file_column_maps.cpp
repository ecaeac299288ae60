// The column-map records: one per column of the event grid, in list order; reading also records the
// kinds of the document's custom columns.
#include "core/docio/record_chain.h"
#include "core/events/column_map.h"
#include "core/events/column_type_conformance.h"
#include "core/events/column_types.h"

namespace {

using SUBTYPE = VKEP_EventProperty::SUBTYPE;

// Each column of the grid becomes one record, and reading rebuilds the columns through ReadColumn,
// which fills in what older versions did not store. Reading also has an effect outside the list:
// the kinds of custom columns go into the shared conformance object, which is cleared before the
// first column is converted. The file version decides which fields are read, while writing stores
// them all.
constexpr int kTemplate = 41;
constexpr uint32_t kHead = 307;
constexpr uint32_t kColumnId = 296, kType = 685, kTitle = 297, kColNum = 298, kSortFirst = 299, kWidthShare = 300,
                   kWidth = 301, kSizable = 302, kMovable = 303, kVisible = 304, kInReport = 305, kMultiline = 306,
                   kSortMode = 606;
constexpr uint32_t kFirstVersion = 338, kSortModeVersion = 364, kTypeVersion = 768;

ColumnMap ReadColumn(CDataRecord& record, uint32_t version) {
  ColumnMap column;
  // The ID has to be set first, since the lookup of the standard kind and the registration of a
  // custom kind below both read it back from the column.
  column.SetColumnID(record_chain::Number<KcxTypes::EVENT_PROPERTY>(record, kColumnId));
  // Older files kept no kind: every column had its standard one, and its multiline flag followed it.
  const bool storesType = version >= kTypeVersion;
  // A file of version 400, for example, takes the kind and the multiline flag from the column
  // types but reads its own sort mode, as 400 lies between 364 and 768.
  const SUBTYPE type = storesType ? record_chain::Number<SUBTYPE>(record, kType)
                                  : GetColumnTypes()->TypeForStandardColumn(column.GetColumnID());
  if (storesType && column.IsCustomColumn()) RequestConformance()->SetTypeForColumn(type, column.GetColumnID());
  column.SetColumnType(type);
  column.SetTitle(record_chain::Text(record, kTitle));
  column.SetColNum(record_chain::Number<int32_t>(record, kColNum));
  column.SetSortFirst(record_chain::Number<bool>(record, kSortFirst));
  column.SetWidthPercentage(record_chain::Number<float>(record, kWidthShare));
  column.SetWidth(record_chain::Number<float>(record, kWidth));
  column.SetSizable(record_chain::Number<bool>(record, kSizable));
  column.SetMovable(record_chain::Number<bool>(record, kMovable));
  column.SetVisible(record_chain::Number<bool>(record, kVisible));
  column.SetPresentInReport(record_chain::Number<bool>(record, kInReport));
  column.SetMultiline(storesType ? record_chain::Number<bool>(record, kMultiline)
                                 : GetColumnTypes()->IsMultiline(type));
  // In older files the column keeps the sort mode that a new ColumnMap starts with.
  if (version >= kSortModeVersion) column.SetSortMode(record_chain::Number<int32_t>(record, kSortMode));
  return column;
}

}  // namespace

int CKCXDataFile::WriteColumnMaps(const ARRAY<ColumnMap>& columns) {
  record_chain::SetHeaderHead(*this, kHead, 0);
  record_chain::ChainWriter chain(*this, kTemplate, kHead);
  return chain.WriteEach(columns, [](record_chain::ChainWriter& record, const ColumnMap& column) {
    record.Set(kColumnId, CNumberField<KcxTypes::EVENT_PROPERTY>(column.GetColumnID()));
    record.Set(kType, CNumberField<SUBTYPE>(column.GetColumnType()));
    record.Set(kTitle, CMemoField(column.GetTitle().c_str()));
    record.Set(kColNum, CNumberField<int32_t>(column.GetColNum()));
    record.Set(kSortFirst, CNumberField<bool>(column.SortFirst()));
    record.Set(kWidthShare, CNumberField<float>(column.WidthPercentage()));
    record.Set(kWidth, CNumberField<float>(column.Width()));
    record.Set(kSizable, CNumberField<bool>(column.Sizable()));
    record.Set(kMovable, CNumberField<bool>(column.Movable()));
    record.Set(kVisible, CNumberField<bool>(column.Visible()));
    record.Set(kInReport, CNumberField<bool>(column.PresentInReport()));
    record.Set(kMultiline, CNumberField<bool>(column.Multiline()));
    record.Set(kSortMode, CNumberField<int32_t>(column.SortMode()));
  });
}

int CKCXDataFile::ReadColumnMaps(ARRAY<ColumnMap>& columns) {
  const uint32_t version = GetFileVersion();
  if (version < kFirstVersion) return 0;
  record_chain::ChainReader chain(*this, record_chain::HeaderHead(*this, kHead), kTemplate);
  // The first record is fetched before anything is cleared, so a chain that fails at once leaves
  // the registered custom kinds as they were. A chain without records is no failure and still
  // clears them.
  CDataRecord* record = chain.Next();
  if (chain.Result() != 0) return chain.Result();
  // This must come before the loop, because ReadColumn registers custom kinds as it goes and a
  // later clear would drop them.
  RequestConformance()->Clear();
  for (; record; record = chain.Next()) {
    if (columns.Insert(ReadColumn(*record, version)) < 0) return -1;
  }
  // The loop ends on a null record both at the end of the chain and on a failure; only the result
  // tells them apart. Columns inserted before a failure stay in the list.
  return chain.Result();
}
