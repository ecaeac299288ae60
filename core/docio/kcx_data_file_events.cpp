// The event records: one per event in list order, holding its texts, dates, recurrence, category and
// state and the heads of the chains below it, and the passes that read and write those chains.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/docio/record_chain.h"
#include "core/events/event_array.h"
#include "core/foundations/date_locale.h"
#include "core/schema/date_field.h"
#include "core/schema/date_time_field.h"
#include "core/schema/memo_field.h"

namespace {

using KcxTypes::EVENT_PROPERTY;

constexpr int kTemplate = 1;
constexpr uint32_t kHead = 21;
constexpr uint32_t kName = 1, kPlace = 2, kNotes = 3, kSourceText = 4, kSourceLink = 662, kText17 = 609, kText18 = 610,
                   kUser1 = 178, kUser2 = 179, kUser3 = 180, kOldStart = 5, kOldEnd = 6, kStart = 181, kEnd = 182,
                   kCategory = 74, kState = 97, kBars = 98, kFlags = 277, kRows = 295, kSets = 309, kAttachments = 192,
                   kValues = 686;
// Never read, and stored as their null value.
constexpr uint32_t kUnused[] = {13, 14, 15, 17, 18, 19, 20};
// The recurrence block in the event's order: kind, series, the twenty pattern words, the time mode.
constexpr uint32_t kRecurrence[23] = {617, 656, 649, 624, 625, 626, 627, 628, 629, 630, 631, 632,
                                      633, 640, 641, 642, 643, 644, 645, 646, 647, 648, 661};
constexpr uint32_t kRecurrenceTimes[3] = {658, 659, 660};
// The versions that brought each part of the record.
constexpr uint32_t kFirstVersion = 261, kCategoryVersion = 266, kRangeDateVersion = 268, kStateVersion = 271,
                   kBarsVersion = 272, kUserVersion = 295, kDateTimeVersion = 296, kAttachmentsVersion = 305,
                   kFlagsVersion = 329, kRowsVersion = 337, kSetsVersion = 339, kTextsVersion = 367,
                   kRecurrenceVersion = 369, kSourceLinkVersion = 371, kValuesVersion = 768;

// Word k of the event's recurrence block, in the order of kRecurrence.
template <class Extras>
auto& RecurrenceWord(Extras& extras, size_t k) {
  if (k == 0) return extras.m_nRecurrence;
  if (k == 1) return extras.m_nSeries;
  if (k == 22) return extras.m_nRecurrenceTimeMode;
  return extras.m_RecurrencePattern[k - 2];
}

// What the post-passes need of each event record, in record order.
struct StoredChains {
  std::vector<ULONG> attachments, sets, values;
  std::vector<bool> shown;  // the old show flag
  ARRAY<ULONG> rows{nullptr, 0, 1, true}, bars{nullptr, 0, 1, true}, flags{nullptr, 0, 1, true};
};

// Fills a fresh event from its record at the file's version.
class EventRecordReader {
 public:
  EventRecordReader(CKCXDataFile& file, CCategoryList& categories)
      : m_File(file),
        m_Categories(categories),
        m_nVersion(file.GetFileVersion()),
        m_DatePicture(GetDefaultDateFormat()),
        m_TimePicture(GetDefaultTimeFormat()) {}

  int Read(CDataRecord& record, cEVENT& event, StoredChains& chains) {
    MakeFresh(event);
    const ULONG values = m_nVersion >= kValuesVersion ? record_chain::ChainHead(record, kValues) : 0;
    // The value chain replaces the whole collection, so the record's own values would be thrown away.
    if (values == 0) ReadValues(record, event);
    if (m_nVersion >= kRecurrenceVersion) ReadRecurrence(record, event);
    if (m_nVersion >= kTextsVersion) {
      SetText(event, KcxTypes::EP_SPARE_TEXT_17, record, kText17);
      SetText(event, KcxTypes::EP_SPARE_TEXT_18, record, kText18);
    }
    if (m_nVersion >= kUserVersion) {
      SetText(event, KcxTypes::EP_USER1, record, kUser1);
      SetText(event, KcxTypes::EP_USER2, record, kUser2);
      SetText(event, KcxTypes::EP_USER3, record, kUser3);
    }
    if (m_nVersion >= kCategoryVersion) {
      CCategoryID id = record_chain::Reference<CCategoryID>(m_File, record, kCategory);
      if (!id.IsValid()) id = m_Categories.GetPermanentID(0);
      event.SetCategoryID(id);
    }
    bool shown = true;
    if (m_nVersion >= kStateVersion) {
      event.SetState(record_chain::Number<ULONG>(record, kState));
      shown = (event.GetState() & 1u) != 0;
    }
    const auto head = [&](uint32_t version, uint32_t field) {
      return m_nVersion >= version ? record_chain::ChainHead(record, field) : 0;
    };
    chains.shown.push_back(shown);
    chains.attachments.push_back(head(kAttachmentsVersion, kAttachments));
    chains.sets.push_back(head(kSetsVersion, kSets));
    chains.values.push_back(values);
    // A list of heads is empty when the version lacks its field.
    if (m_nVersion >= kBarsVersion && chains.bars.Insert(head(kBarsVersion, kBars)) < 0) return -1;
    if (m_nVersion >= kFlagsVersion && chains.flags.Insert(head(kFlagsVersion, kFlags)) < 0) return -1;
    if (m_nVersion >= kRowsVersion && chains.rows.Insert(head(kRowsVersion, kRows)) < 0) return -1;
    return 0;
  }

 private:
  // A spare event of the list may still hold what a removed event held.
  static void MakeFresh(cEVENT& event) {
    event.destroy();
    const EventPropertiesCollection& values = std::as_const(event).Properties();
    if (values.begin() != values.end()) event.Properties() = EventPropertiesCollection();
    if (std::as_const(event).Attachments().Length() > 0) event.Attachments().Clear();
    if (!std::as_const(event).Extras().IsDefault()) event.ChangeExtras() = EventExtras();
  }

  // An empty text is not set: the fresh event reads it as empty already.
  static void SetText(cEVENT& event, EVENT_PROPERTY property, CDataRecord& record, uint32_t field) {
    std::wstring text = record_chain::Text(record, field);
    if (!text.empty()) event.Set(property, std::move(text));
  }

  void ReadValues(CDataRecord& record, cEVENT& event) const {
    SetText(event, KcxTypes::EP_NAME, record, kName);
    SetText(event, KcxTypes::EP_PLACE, record, kPlace);
    SetText(event, KcxTypes::EP_NOTES, record, kNotes);
    const std::wstring source = record_chain::Text(record, kSourceText);
    const std::wstring link = m_nVersion >= kSourceLinkVersion ? record_chain::Text(record, kSourceLink) : std::wstring();
    if (!source.empty() || !link.empty())
      event.SetTextAndLinkFor(KcxTypes::EP_SOURCES, &source, m_nVersion >= kSourceLinkVersion ? &link : nullptr, 0);
    ReadDates(record, event);
  }

  void ReadDates(CDataRecord& record, cEVENT& event) const {
    if (m_nVersion >= kDateTimeVersion) {
      const auto range = [&](uint32_t field) {
        const CDateTimeField* value = record_chain::Field<CDateTimeField>(record, field);
        return value ? value->GetRange() : CFuzzyDateTime();
      };
      const CFuzzyDateTime start = range(kStart), end = range(kEnd);
      SetDate(event, KcxTypes::EP_START_DATE, start);
      SetTime(event, KcxTypes::EP_START_TIME, start);
      SetDate(event, KcxTypes::EP_END_DATE, end);
      SetTime(event, KcxTypes::EP_END_TIME, end);
      return;
    }
    // Older records hold dates alone: as ranges, or before those as one number yyyymmdd.
    const auto date = [&](uint32_t field) {
      const CDateField* value = record_chain::Field<CDateField>(record, field);
      if (!value) return CFuzzyDate();
      if (m_nVersion >= kRangeDateVersion) return value->GetValue();
      return CFuzzyDate(BIGDATE(value->GetLegacyDate()), BIGDATE());
    };
    SetDate(event, KcxTypes::EP_START_DATE, date(kOldStart));
    SetDate(event, KcxTypes::EP_END_DATE, date(kOldEnd));
  }

  // The date's text in the default picture, as the event's grid and dialogs show it.
  void SetDate(cEVENT& event, EVENT_PROPERTY property, const CFuzzyDate& date) const {
    CString text = date.FormatText(m_DatePicture, false);
    if (!text.str().empty()) event.Set(property, std::move(text.str()));
  }
  void SetTime(cEVENT& event, EVENT_PROPERTY property, const CFuzzyDateTime& time) const {
    CString text = time.FormatTime(m_TimePicture);
    if (!text.str().empty()) event.Set(property, std::move(text.str()));
  }

  static void ReadRecurrence(CDataRecord& record, cEVENT& event) {
    EventExtras stored;  // the event's own are still the defaults
    for (size_t k = 0; k < 23; ++k) RecurrenceWord(stored, k) = record_chain::Number<LONG>(record, kRecurrence[k]);
    for (size_t k = 0; k < 3; ++k) {
      if (const CDateTimeField* value = record_chain::Field<CDateTimeField>(record, kRecurrenceTimes[k]))
        stored.m_dtRecurrence[k] = value->GetRange();
    }
    // Most events recur not at all: they keep no part for it.
    if (!stored.IsDefault()) event.ChangeExtras() = std::move(stored);
  }

  CKCXDataFile& m_File;
  CCategoryList& m_Categories;
  uint32_t m_nVersion;
  CString m_DatePicture, m_TimePicture;  // taken once: the settings hold for the whole read
};

// Events read from a file with set records take their graphic sets from those alone, not from the
// list first. Should the read end before the sets reach an event, that event and those after it get the
// list's sets on the way out, as every event of a list has them.
class SetsFallback {
 public:
  explicit SetsFallback(EVENT_ARRAY& events) : m_Events(events), m_nFirst(events.Length()) {}
  SetsFallback(const SetsFallback&) = delete;
  SetsFallback& operator=(const SetsFallback&) = delete;
  ~SetsFallback() {
    try {
      for (int32_t i = m_nFirst; i < m_Events.Length(); ++i) m_Events.InitEvent(i);
    } catch (...) {  // a read that fails for want of memory ends as failed all the same
    }
  }
  // The events before index have their sets.
  void Given(int32_t index) { m_nFirst = std::max(m_nFirst, index); }

 private:
  EVENT_ARRAY& m_Events;
  int32_t m_nFirst;
};

}  // namespace

int CKCXDataFile::ReadEvents(EVENT_ARRAY& events, const std::vector<std::shared_ptr<ColumnMap>>* columns) {
  const uint32_t version = GetFileVersion();
  if (!GetPool() || !GetPool()->GetHeaderRecord() || version < kFirstVersion) return 0;
  StoredChains chains;
  const bool storesSets = version >= kSetsVersion;
  SetsFallback fallback(events);
  {
    EventRecordReader reader(*this, events.m_Categories);
    record_chain::ChainReader chain(*this, record_chain::HeaderHead(*this, kHead), kTemplate);
    while (CDataRecord* record = chain.Next()) {
      // Each record is read straight into the list's next event.
      const int32_t index = events.InsertNULL(-1);
      if (index < 0) return -1;
      if (const int result = reader.Read(*record, events[index], chains); result != 0) return result;
      if (storesSets) {
        events.LinkEvent(index);
      } else {
        events.InitEvent(index);
        fallback.Given(index + 1);
      }
    }
    if (chain.Result() != 0) return chain.Result();
  }
  // The post-passes take event i of the list for record i: the list is expected empty on entry.
  const auto count = static_cast<int32_t>(std::min<size_t>(chains.sets.size(), static_cast<size_t>(events.Length())));
  if (count == 0) return 0;
  if (version >= kStateVersion && version < kSetsVersion) {
    for (int32_t i = 0; i < count; ++i) {
      cEVENT& event = events[i];
      for (int k = 0; k < event.GetGraphicEventSetCount(); ++k) event.SetUseable(k, chains.shown[i] ? 1 : 0);
    }
  }
  if (storesSets) {
    for (int32_t i = 0; i < count; ++i) {
      fallback.Given(i + 1);  // a set chain that fails keeps the sets read before the damage
      if (const int result = ReadGraphicSets(events[i], chains.sets[i]); result != 0) return result;
    }
  }
  if (const int result = ReadEventGraphics(events, chains.rows, chains.bars, chains.flags); result != 0) return result;
  if (version >= kAttachmentsVersion) {
    for (int32_t i = 0; i < count; ++i) {
      // An event without a chain has no attachments already.
      if (chains.attachments[i] == 0) continue;
      if (const int result = ReadAttachments(events[i].Attachments(), chains.attachments[i]); result != 0)
        return result;
    }
  }
  if (version >= kValuesVersion) {
    const std::vector<std::shared_ptr<ColumnMap>> none;
    for (int32_t i = 0; i < count; ++i) {
      if (chains.values[i] == 0) continue;
      if (const int result = ReadPropertyValues(events[i].Properties(), columns ? *columns : none, chains.values[i]);
          result != 0)
        return result;
    }
  }
  return 0;
}

int CKCXDataFile::WriteEvents(const EVENT_ARRAY& events) {
  const int32_t count = events.Length();
  std::vector<ULONG> attachments(static_cast<size_t>(count)), sets(static_cast<size_t>(count)),
      values(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    if (const int result = WriteAttachments(events[i].Attachments(), attachments[i]); result != 0) return result;
  }
  for (int32_t i = 0; i < count; ++i) {
    if (const int result = WriteGraphicSets(events[i], sets[i]); result != 0) return result;
  }
  ARRAY<ULONG> rows(nullptr, 0, 1, true), bars(nullptr, 0, 1, true), flags(nullptr, 0, 1, true);
  if (const int result = WriteEventGraphics(events, rows, bars, flags); result != 0) return result;
  for (int32_t i = 0; i < count; ++i) {
    if (const int result = WritePropertyValues(events[i].Properties(), values[i]); result != 0) return result;
  }
  record_chain::ChainWriter chain(*this, kTemplate, kHead);
  for (const uint32_t field : kUnused) chain.Set(field, CNumberField<LONG>(-1));
  for (int32_t i = 0; i < count; ++i) {
    const cEVENT& event = events[i];
    const auto text = [&](uint32_t field, const std::wstring& value) { chain.Set(field, CMemoField(value.c_str())); };
    text(kName, event.Extractor(KcxTypes::EP_NAME));
    text(kPlace, event.Extractor(KcxTypes::EP_PLACE));
    text(kNotes, event.Extractor(KcxTypes::EP_NOTES));
    std::wstring source, link;
    event.GetTextAndLinkFor(KcxTypes::EP_SOURCES, &source, &link, 0);
    text(kSourceText, source);
    text(kSourceLink, link);
    const EventExtras& extras = event.Extras();
    for (size_t k = 0; k < 23; ++k) chain.Set(kRecurrence[k], CNumberField<LONG>(RecurrenceWord(extras, k)));
    for (size_t k = 0; k < 3; ++k) chain.Set(kRecurrenceTimes[k], CDateTimeField(extras.m_dtRecurrence[k]));
    text(kText17, extras.m_szText17);
    text(kText18, extras.m_szText18);
    text(kUser1, extras.m_szUser1);
    text(kUser2, extras.m_szUser2);
    text(kUser3, extras.m_szUser3);
    chain.Set(kStart, CDateTimeField(F_fuzzyform(event, KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME)));
    chain.Set(kEnd, CDateTimeField(F_fuzzyform(event, KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME)));
    chain.SetReference(kCategory, event.GetCategoryID());
    chain.Set(kState, CNumberField<ULONG>(event.GetState()));
    const auto head = [&](uint32_t field, ULONG value) { chain.Set(field, CNumberField<ULONG>(value)); };
    head(kAttachments, attachments[i]);
    head(kBars, i < bars.Length() ? bars[i] : 0);
    head(kFlags, i < flags.Length() ? flags[i] : 0);
    head(kRows, i < rows.Length() ? rows[i] : 0);
    head(kSets, sets[i]);
    head(kValues, values[i]);
    if (const int result = chain.Write(); result != 0) return result;
  }
  return 0;
}
