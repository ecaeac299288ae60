// The chart-options record: the document's chart style defaults, its looks by pool position.
#include "core/docio/record_chain.h"
#include "core/engine/kcx_options.h"
#include "core/schema/date_field.h"

namespace {

// The chart style defaults of a document are held in a single template 9 record, found through a
// field of the file header. ReadChartOptions copies that record into the options and
// WriteChartOptions builds it afresh. Fonts, colours, pens and box types are stored as references
// that the file resolves to IDs. The helpers ReadText and ReadDate hide two changes of layout, so
// the version must be passed to them.
constexpr int kTemplate = 9;
// The header field that leads to the record. Reader and writer both use it, so no head passes
// through the caller.
constexpr uint32_t kHead = 71;
constexpr uint32_t kHeaderFont = 43, kFooterFont = 44, kBodyFont = 45, kTicFont = 46, kHeaderFontColor = 47,
                   kFooterFontColor = 48, kBodyFontColor = 49, kEventBorderColor = 50, kEventFillColor = 51,
                   kEventBoxType = 52, kEventPen = 53, kEventCaptionType = 54;
constexpr uint32_t kHeaderText = 55, kOldHeaderText = 56, kFooterText = 57, kOldFooterText = 58, kHeaderFlag = 59,
                   kOldHeaderFlag = 60, kFooterFlag = 61, kOldFooterFlag = 62;
// Each end of the range has two fields: a plain number in 63 or 64, read below version 291, and a
// date field in 170 or 171, read from 291 on.
constexpr uint32_t kOldRangeStart = 63, kOldRangeEnd = 64, kRangeStart = 170, kRangeEnd = 171;
constexpr uint32_t kRangeValue1 = 65, kRangeValue2 = 66, kGridlines = 67, kOptionFlag = 68, kYearsPerTic = 69,
                   kUnusedText = 70;
// Files up to version 284 may hold a text in the older pair instead; dates were numbers before 291.
constexpr uint32_t kFirstVersion = 272, kLastOldTextVersion = 284, kRangeDateVersion = 291;

// Exactly 1 counts as set; a stored 2 or -1 reads as false, just like 0.
bool IsSet(CDataRecord& record, uint32_t field) { return record_chain::Number<int32_t>(record, field) == 1; }

// The text and its flag, or the older pair when an old file left the text empty.
void ReadText(CDataRecord& record, uint32_t version, uint32_t text, uint32_t flag, uint32_t oldText, uint32_t oldFlag,
              CString& member, bool& memberFlag) {
  member = record_chain::Text(record, text);
  memberFlag = IsSet(record, flag);
  // Text and flag change over together. A version 284 record with an empty text takes both from
  // the older pair, even if its newer flag was 1. A version 285 record keeps the empty text and
  // the flag that belongs to it.
  if (version > kLastOldTextVersion || !member.IsEmpty()) return;
  member = record_chain::Text(record, oldText);
  memberFlag = IsSet(record, oldFlag);
}

// A version 290 file gives the date built from the number in `packed`. A version 291 file gives
// the earliest date of the field `range`, or a default BIGDATE when the record lacks that field.
BIGDATE ReadDate(CDataRecord& record, uint32_t version, uint32_t packed, uint32_t range) {
  if (version < kRangeDateVersion) return BIGDATE(record_chain::Number<LONG>(record, packed));
  const CDateField* date = record_chain::Field<CDateField>(record, range);
  return date ? date->GetValue().earliest : BIGDATE();
}

}  // namespace

int CKCXDataFile::ReadChartOptions(CKcxOptions& options) {
  const uint32_t version = GetFileVersion();
  if (version < kFirstVersion) return 0;
  record_chain::ChainReader chain(*this, record_chain::HeaderHead(*this, kHead), kTemplate);
  CDataRecord* record = chain.Next();
  // Without a record the options keep their current values, and the chain's result tells the
  // caller whether that was a failure.
  if (!record) return chain.Result();
  CDataRecord& r = *record;
  // The type in angle brackets must be the ID type of the member, since it selects what the stored
  // reference is resolved to.
  options.m_HeaderFont = record_chain::Reference<CFontID>(*this, r, kHeaderFont);
  options.m_FooterFont = record_chain::Reference<CFontID>(*this, r, kFooterFont);
  options.m_BodyFont = record_chain::Reference<CFontID>(*this, r, kBodyFont);
  options.m_TicFont = record_chain::Reference<CFontID>(*this, r, kTicFont);
  options.m_HeaderFontColor = record_chain::Reference<CColorID>(*this, r, kHeaderFontColor);
  options.m_FooterFontColor = record_chain::Reference<CColorID>(*this, r, kFooterFontColor);
  options.m_BodyFontColor = record_chain::Reference<CColorID>(*this, r, kBodyFontColor);
  options.m_EventBorderColor = record_chain::Reference<CColorID>(*this, r, kEventBorderColor);
  options.m_EventFillColor = record_chain::Reference<CColorID>(*this, r, kEventFillColor);
  options.m_EventBoxType = record_chain::Reference<CNodeTypeID>(*this, r, kEventBoxType);
  options.m_EventPen = record_chain::Reference<CPenStyleID>(*this, r, kEventPen);
  options.m_EventCaptionType = record_chain::Reference<CLongID>(*this, r, kEventCaptionType);
  // The flag stored with the header text lands in m_bDateRangeFlag1, and the footer's in
  // m_bDateRangeFlag2. The writer uses the same pairing.
  ReadText(r, version, kHeaderText, kHeaderFlag, kOldHeaderText, kOldHeaderFlag, options.m_HeaderText,
           options.m_bDateRangeFlag1);
  ReadText(r, version, kFooterText, kFooterFlag, kOldFooterText, kOldFooterFlag, options.m_FooterText,
           options.m_bDateRangeFlag2);
  options.m_RangeStart = ReadDate(r, version, kOldRangeStart, kRangeStart);
  options.m_RangeEnd = ReadDate(r, version, kOldRangeEnd, kRangeEnd);
  options.m_nDateRangeValue1 = record_chain::Number<LONG>(r, kRangeValue1);
  options.m_nDateRangeValue2 = record_chain::Number<LONG>(r, kRangeValue2);
  options.m_bShowGridlines = IsSet(r, kGridlines);
  options.m_bOptionFlag = IsSet(r, kOptionFlag);
  options.m_nYearsPerTic = record_chain::Number<int32_t>(r, kYearsPerTic);
  // Only the first record counts; the chain is not followed any further.
  return 0;
}

int CKCXDataFile::WriteChartOptions(const CKcxOptions& options) {
  record_chain::ChainWriter record(*this, kTemplate, kHead);
  record.SetReference(kHeaderFont, options.m_HeaderFont);
  record.SetReference(kFooterFont, options.m_FooterFont);
  record.SetReference(kBodyFont, options.m_BodyFont);
  record.SetReference(kTicFont, options.m_TicFont);
  record.SetReference(kHeaderFontColor, options.m_HeaderFontColor);
  record.SetReference(kFooterFontColor, options.m_FooterFontColor);
  record.SetReference(kBodyFontColor, options.m_BodyFontColor);
  record.SetReference(kEventBorderColor, options.m_EventBorderColor);
  record.SetReference(kEventFillColor, options.m_EventFillColor);
  record.SetReference(kEventBoxType, options.m_EventBoxType);
  record.SetReference(kEventPen, options.m_EventPen);
  record.SetReference(kEventCaptionType, options.m_EventCaptionType);
  record.Set(kHeaderText, CMemoField(options.m_HeaderText));
  // The older pair goes out empty with a flag of 0. ReadText consults it only for versions up to
  // 284, and only when the newer text is empty.
  record.Set(kOldHeaderText, CMemoField());
  record.Set(kFooterText, CMemoField(options.m_FooterText));
  record.Set(kOldFooterText, CMemoField());
  // Flags are written as 1 or 0 because IsSet compares with 1.
  record.Set(kHeaderFlag, CNumberField<int32_t>(options.m_bDateRangeFlag1 ? 1 : 0));
  record.Set(kOldHeaderFlag, CNumberField<int32_t>(0));
  record.Set(kFooterFlag, CNumberField<int32_t>(options.m_bDateRangeFlag2 ? 1 : 0));
  record.Set(kOldFooterFlag, CNumberField<int32_t>(0));
  // The packed dates of fields 63 and 64 lie outside the written version's range: not stored.
  record.Set(kRangeStart, CDateField(CFuzzyDate(options.m_RangeStart, BIGDATE()), 0));
  // The date goes in as the first part of a fuzzy date whose second part is a default BIGDATE;
  // ReadDate takes back only the earliest date.
  record.Set(kRangeEnd, CDateField(CFuzzyDate(options.m_RangeEnd, BIGDATE()), 0));
  record.Set(kRangeValue1, CNumberField<LONG>(options.m_nDateRangeValue1));
  record.Set(kRangeValue2, CNumberField<LONG>(options.m_nDateRangeValue2));
  record.Set(kGridlines, CNumberField<int32_t>(options.m_bShowGridlines ? 1 : 0));
  record.Set(kOptionFlag, CNumberField<int32_t>(options.m_bOptionFlag ? 1 : 0));
  record.Set(kYearsPerTic, CNumberField<int32_t>(options.m_nYearsPerTic));
  // Written empty and not looked at by ReadChartOptions.
  record.Set(kUnusedText, CMemoField());
  // All the fields set above go out in this one Write, whose result is the result of the whole
  // method.
  return record.Write();
}
