// The criterion record: the document's last event search, its texts, dates and settings.
#include <string>

#include "core/docio/record_chain.h"
#include "core/events/event_search.h"
#include "core/foundations/date_locale.h"
#include "core/schema/date_time_field.h"

namespace {

using KcxTypes::EVENT_PROPERTY;

constexpr int kTemplate = 19;
constexpr uint32_t kHead = 187;
constexpr uint32_t kName = 1, kPlace = 2, kNotes = 3, kSources = 4, kCategory = 74, kUser1 = 178, kUser2 = 179,
                   kUser3 = 180, kStart = 181, kEnd = 182, kUnused = 183, kAnyText = 184, kScope = 185,
                   kResultMode = 186, kFirstSearch = 188;
constexpr uint32_t kFirstVersion = 297, kFirstSearchVersion = 304;

// The texts that go through the event's own setter, in the record's field order.
constexpr struct {
  uint32_t field;
  EVENT_PROPERTY property;
} kTexts[] = {{kName, KcxTypes::EP_NAME},   {kPlace, KcxTypes::EP_PLACE}, {kNotes, KcxTypes::EP_NOTES},
              {kUser1, KcxTypes::EP_USER1}, {kUser2, KcxTypes::EP_USER2}, {kUser3, KcxTypes::EP_USER3}};

// The range's date and time texts into the date and time properties, as the search dialog shows them.
void SetDateTime(CCriterion& criterion, CDataRecord& record, uint32_t field, EVENT_PROPERTY date, EVENT_PROPERTY time) {
  const CDateTimeField* value = record_chain::Field<CDateTimeField>(record, field);
  const CFuzzyDateTime range = value ? value->GetRange() : CFuzzyDateTime();
  criterion.Set(date, range.FormatDate(GetDefaultDateFormat()).str());
  criterion.Set(time, range.FormatTime(GetDefaultTimeFormat()).str());
}

}  // namespace

int CKCXDataFile::WriteCriterion(const CCriterion& criterion) {
  record_chain::ChainWriter record(*this, kTemplate, kHead);
  for (const auto& text : kTexts) record.Set(text.field, CMemoField(criterion.Extractor(text.property).c_str()));
  std::wstring source;
  criterion.GetTextAndLinkFor(KcxTypes::EP_SOURCES, &source, nullptr, 0);
  record.Set(kSources, CMemoField(source.c_str()));
  record.Set(kStart, CDateTimeField(F_fuzzyform(criterion, KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME)));
  record.Set(kEnd, CDateTimeField(F_fuzzyform(criterion, KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME)));
  // No category and no value of field 183 is kept: both stay at their null value.
  record.Set(kCategory, CNumberField<LONG>(-1));
  record.Set(kUnused, CNumberField<LONG>(-1));
  record.Set(kAnyText, CMemoField(criterion.m_szAnyText.c_str()));
  record.Set(kScope, CNumberField<LONG>(criterion.m_nScope));
  record.Set(kResultMode, CNumberField<LONG>(criterion.m_nResultMode));
  record.Set(kFirstSearch, CNumberField<LONG>(criterion.m_bFirstSearch));
  // A criterion that could not be stored fails the save like any other record.
  return record.Write();
}

int CKCXDataFile::ReadCriterion(CCriterion& criterion) {
  const uint32_t version = GetFileVersion();
  if (version < kFirstVersion) return 0;
  record_chain::ChainReader chain(*this, record_chain::HeaderHead(*this, kHead), kTemplate);
  CDataRecord* record = chain.Next();
  if (!record) return chain.Result();
  for (const auto& text : kTexts) criterion.Set(text.property, record_chain::Text(*record, text.field));
  const std::wstring source = record_chain::Text(*record, kSources);
  criterion.SetTextAndLinkFor(KcxTypes::EP_SOURCES, source.empty() ? nullptr : &source, nullptr, 0);
  SetDateTime(criterion, *record, kStart, KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME);
  SetDateTime(criterion, *record, kEnd, KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME);
  criterion.SetCategoryID(record_chain::Reference<CCategoryID>(*this, *record, kCategory));
  criterion.m_szAnyText = record_chain::Text(*record, kAnyText);
  criterion.m_nScope = record_chain::Number<LONG>(*record, kScope);
  criterion.m_nResultMode = record_chain::Number<LONG>(*record, kResultMode);
  if (version >= kFirstSearchVersion) criterion.m_bFirstSearch = record_chain::Number<LONG>(*record, kFirstSearch);
  return 0;
}
