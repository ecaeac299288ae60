// cEVENT: one event of a chronology: its values, category, linked files, recurrence data, state and
// one graphic set per chart view, with the operations that read, set, compare and exchange them.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/attachment.h"
#include "core/events/event_extras.h"
#include "core/events/event_formats.h"
#include "core/events/event_properties_collection.h"
#include "core/events/event_property_names.h"
#include "core/events/event_useable.h"
#include "core/foundations/array.h"
#include "core/foundations/attribute_pool.h"
#include "core/foundations/fuzzy_date_time.h"
#include "core/foundations/kcx_object.h"
#include "core/styles/category.h"

class CCategoryList;
class CGraphicEvs;  // the chart engine's per-view set; event.cpp alone includes it
namespace KcxTypes {
enum KCX_REPORT_TYPES : int32_t;
}  // namespace KcxTypes
namespace import {
class MappedFields;
struct FieldValues;
}  // namespace import

using CCategoryID = CAttributePool<CCategory>::CAttributeID;

// Results of reading one event from a line or a record, and of writing one.
enum IMPORT_CODE : int32_t {
  IMPORT_OK = 0,
  IMPORT_READ_ERROR = 1,
  IMPORT_NO_MEMORY = 2,
  IMPORT_NOT_PARSED = 3,
  IMPORT_END_OF_FILE = 4,
  IMPORT_BAD_START_DATE = 6,
  IMPORT_BAD_END_DATE = 7,
  IMPORT_BAD_START_TIME = 8,
  IMPORT_BAD_END_TIME = 9,
  IMPORT_BAD_VALUE = 11,
};
enum EXPORT_CODE : int32_t { EXPORT_OK = 0, EXPORT_WRITE_ERROR = 1 };

class cEVENT : public cKCXobject, public cEventFormats {
 public:
  using EVENT_PROPERTY = KcxTypes::EVENT_PROPERTY;
  static constexpr uint32_t kSelected = 2;
  static constexpr uint32_t kImported = 4;
  static constexpr int32_t kResetMarker = 2147483647;

  cEVENT();  // journal type 2, a fresh id, then the reset
  // A default journaled base (type 0), then the assignment: the copy keeps type 0.
  cEVENT(const cEVENT& other);
  // Copies every field; the graphic sets are new ones with this event as parent, and the category
  // reference is shared (one more reference in the pool).
  cEVENT& operator=(const cEVENT& other);
  ~cEVENT() override;

  // Record body, after the journal's head (type 2); u32 little-endian unless stated:
  //   the stored index (0 unless set); the value collection (cereal binary); the category text (journal string); the
  //   category's position in its list (i32, -1 for none); state; marker; row colour; User1, User2,
  //   User3, text 17, text 18 (journal strings); recurrence kind, series (i32); the 20 pattern words
  //   (i32); recurrence time mode (i32); the three recurrence date-times (38 bytes each: both
  //   BIGDATEs, then both BIGTIMEs as in memory); N attachments and their N nested records; D, the
  //   D positions of the dirty attachments ascending and their D records again; G graphic sets and
  //   their G bodies (CGraphicEvs::jwrite). Nested records take this event's journal number.
  bool jwrite(JOURNAL_OPERATIONS op) override;
  // The category position read is kept for RestoreCategory: only the owning list knows the pool.
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"cEVENT"; }
  // The list position a record of this event alone carries, so that a replay of it knows which event of
  // the list it restores; the last read record's, or what the writer set. Not part of the event's
  // content: neither copied nor compared.
  int32_t GetStoredIndex() const { return m_nStoredIndex; }
  void SetStoredIndex(int32_t index) { m_nStoredIndex = index; }

  // The reset: empties Name, Place, Notes and the four date texts, texts 17 and 18 and the category
  // text, clears state, row colour, recurrence and the category link (marker back to its reset value)
  // and drops the graphic sets. Linked files, user texts and other values stay.
  void destroy();

  // After a journal read: shares the category at the position the record carried (none for -1 or a
  // position outside the list).
  void RestoreCategory(CCategoryList& categories);

  // Graphic sets, one per chart view.
  int AddGraphicEventSet(KcxTypes::KCX_REPORT_TYPES type, long index);
  int RemoveGraphicEventSet(int index);
  void DropGraphicEventSets() {
    m_GraphicSets.clear();
    NoteRangeChange();
  }
  int GetGraphicEventSetCount() const { return static_cast<int>(m_GraphicSets.size()); }
  // The set stays owned by this event; null for an index outside the sets. The set handed out may be
  // changed, so the owning list counts it as a change of its checked state.
  CGraphicEvs* GetGraphicEventSet(int index) const;
  void ClearGraphicEventSets();
  EV_USEABLE GetUseable(int index) const;
  bool IsUseable(int index) const;
  void SetUseable(int index, EV_USEABLE useable);
  void SetUseable(EV_USEABLE useable) { SetUseable(0, useable); }
  void ResetUseabilityFlags();
  void SetVisible(int index, bool visible);
  void SetAutoArrange(bool autoArrange, long index);
  void SetAllAutoArrange(bool autoArrange);
  void GetColors(ARRAY<unsigned long>& colors) const;
  int SetColors(const ARRAY<unsigned long>& colors, int next);
  bool IsAnyDirty() const;

  uint32_t GetState() const { return m_dwState; }
  void SetState(uint32_t state) { m_dwState = state; }
  bool IsSelected() const { return (m_dwState & kSelected) != 0; }
  void SetSelected(bool selected);
  bool IsImported() const { return (m_dwState & kImported) != 0; }
  void SetImported(bool imported);
  bool IsNotRecurringInstance() const;

  // Texts of properties. Get trims blanks and answers whether text remains; the buffer form answers 0
  // when it copied (or had nothing to copy) and the size it needs otherwise, leaving the buffer alone.
  bool Get(EVENT_PROPERTY property, std::wstring& text) const;
  unsigned long Get(EVENT_PROPERTY property, wchar_t* buffer, unsigned long size) const;
  static void Get(const cEVENT& event, const ARRAY<EVENT_PROPERTY>& properties, ARRAY<std::wstring>& texts);
  std::wstring Extractor(EVENT_PROPERTY property) const;
  // Extractor's text of a date property; `known` when that text is the value's stored text, with
  // `date` what it reads as, so a caller that reads the text need not read it again.
  std::wstring DateText(EVENT_PROPERTY property, CFuzzyDate& date, bool& known) const;
  // The same into `text`, whose room serves call after call.
  void DateText(EVENT_PROPERTY property, std::wstring& text, CFuzzyDate& date, bool& known) const;
  // Extractor's text of a time property into `text`, whose room serves call after call.
  void TimeText(EVENT_PROPERTY property, std::wstring& text) const;
  // Tabs become blanks and outer blanks go; false when the value refuses the text.
  bool Set(EVENT_PROPERTY property, const std::wstring& text);
  bool Set(EVENT_PROPERTY property, std::wstring&& text);  // the same, working on the caller's text in place
  static bool Set(cEVENT& event, const ARRAY<EVENT_PROPERTY>& properties, const ARRAY<std::wstring>& texts);

  // Start and end, each falling back on the other end's texts when its own date text is empty. Parsed
  // once and kept until a value changes (or InvalidateParsedDates after a change of date settings).
  CFuzzyDateTime GetStartDate() const;
  CFuzzyDateTime GetEndDate() const;
  static void InvalidateParsedDates();
  // The event record's own names for the caption-part conversions of event_property_names.h.
  static KcxTypes::CAPTION_PARTS EventPropertyToCaptionPart(EVENT_PROPERTY property) {
    return KcxTypes::EventPropertyToCaptionPart(property);
  }
  static EVENT_PROPERTY CaptionPartToEventProperty(KcxTypes::CAPTION_PARTS part) {
    return KcxTypes::CaptionPartToEventProperty(part);
  }
  bool HasDate() const;
  bool IsLesserDate(const cEVENT& other) const;
  bool IsGreaterDate(const cEVENT& other) const;
  bool Intersects(const CFuzzyDateTime& start, const CFuzzyDateTime& end, bool inclusive) const;
  // Also sets the class-wide date and time formats to the date library's default pictures, which
  // callers that had set their own formats must restore: the grid and the dialogs rely on the reset.
  void GetDateAsStrings(std::wstring& startDate, std::wstring& startTime, std::wstring& endDate,
                       std::wstring& endTime) const;

  int Compare(const cEVENT& other, EVENT_PROPERTY property) const;
  int Compare(const cEVENT& other, const EVENT_PROPERTY* properties, int count) const;

  // A small key that agrees with Compare by one property: when this event's words are below another's,
  // Compare by that property is negative. A text's first folded characters are keyed in a few parts,
  // twelve characters each. Among keys of equal words, the tails tell what decides: all kEnd, the
  // values compare equal; only kEnd and kMore, the keys of the next part; any kUnknown, Compare alone.
  struct OrderKey {
    enum Tail : uint8_t { kEnd, kMore, kUnknown };
    std::array<uint64_t, 3> words{};  // compared most significant first
    Tail tail = kEnd;
  };
  // `kind` is the property's column type, as the column type conformance gives it; `part` is the part
  // of a text to key, from 0 (other values have part 0 only).
  OrderKey GetOrderKey(EVENT_PROPERTY property, VKEP_EventProperty::SUBTYPE kind, size_t part = 0) const;

  const CCategory* GetCategory() const;
  const wchar_t* GetCategoryDesc() const;
  const CCategoryID& GetCategoryID() const { return m_Category; }
  void SetCategoryID(const CCategoryID& id);  // shares it, releasing the old reference
  void ReleaseCategory() { m_Category.Release(false); }
  bool IsEmpty() const;
  long GetAttachmentsOfType(uint32_t docType, ARRAY<const CAttachment*>& found) const;
  // Reads "<Link><Path>…</Path><Nickname>…</Nickname><Type>…</Type></Link>…" and appends each link
  // that has a path; "&amp;", "&lt;" and "&gt;" in the texts stand for "&", "<" and ">".
  void AddXmlAttachment(const std::wstring& text);
  // The first call of the changing form makes the list: most events never link a file, and a list of a
  // million events need not hold a million empty lists.
  ARRAY<CAttachment>& Attachments();
  const ARRAY<CAttachment>& Attachments() const;

  // Links and lists.
  bool AddOrSetLinkList(EVENT_PROPERTY property, const std::vector<std::wstring>& values);
  bool AddOrSetList(EVENT_PROPERTY property, const std::vector<std::wstring>& values);
  bool GetTextAndLinkFor(EVENT_PROPERTY property, std::wstring* display, std::wstring* link, size_t index) const;
  // True when the property existed before the call.
  bool SetTextAndLinkFor(EVENT_PROPERTY property, const std::wstring* display, const std::wstring* link,
                         size_t index);

  // Delimited text: one event per record, fields quoted as needed (RFC 4180).
  void GetDelStr(wchar_t delimiter, const ARRAY<EVENT_PROPERTY>& columns, std::wstring& line) const;
  void GetDelStr(wchar_t delimiter, const EVENT_PROPERTY* columns, int count, std::wstring& line) const;
  // A record's start or end date as its import reads it: DateText's text, date and flag. `read` is false
  // when SetDelStr left the side to DateText.
  struct RecordDate {
    std::wstring shown;
    CFuzzyDate date;
    bool known = false;
    bool read = false;
  };
  struct RecordDates {
    RecordDate start, end;
  };
  // With `dates`, a start or end date is checked and shown from one reading of its text, and what it reads
  // as is left there.
  IMPORT_CODE SetDelStr(const ARRAY<EVENT_PROPERTY>& columns, const std::wstring& line, RecordDates* dates = nullptr);
  IMPORT_CODE SetDelStr(const EVENT_PROPERTY* columns, int count, const std::wstring& line);
  // Reads one whole record (quoted fields may hold line breaks; any length) from an ANSI file.
  IMPORT_CODE Import(FILE* file, const EVENT_PROPERTY* columns, int count, std::wstring& unused,
                     std::wstring& line);
  EXPORT_CODE Export(FILE* file, wchar_t delimiter, const EVENT_PROPERTY* columns, int count) const;
  static void ChangeMultiLineTextDelimiter(std::wstring& text, const std::wstring& delimiter);
  static void ChangeSourcesDelimiter(std::wstring& text, const std::wstring& search, const std::wstring& replacement);

  // Fills the event from one row of the sister product's preview, mapped field by mapped field; in
  // update mode a mapping among `kept` is left alone. The first value refused ends it with its code.
  // The row number, the columns and the two texts are not used.
  IMPORT_CODE ImportFromQuillaryUsingPreview(long row, const import::MappedFields& mapping,
                                             const import::FieldValues& values, const import::MappedFields& kept,
                                             bool update, const EVENT_PROPERTY* columns, int count,
                                             const std::wstring& unused, const std::wstring& unusedLine);

  EventPropertiesCollection& Properties();  // drops the parsed dates: the caller may change values
  const EventPropertiesCollection& Properties() const { return m_Properties; }

  // The user texts, texts 17 and 18 and the recurrence data. Most events hold none of them: the first
  // call of ChangeExtras makes the part, and an event without one reads default values.
  const EventExtras& Extras() const;
  EventExtras& ChangeExtras();

  uint32_t m_dwState = 0;
  int32_t m_nMarker = kResetMarker;
  uint32_t m_crRow = 0;
  std::wstring m_szCategory;

 protected:
  std::wstring ToString(EVENT_PROPERTY property, bool unused = false) const;
  static bool set_date(CFuzzyDateTime& value, const std::wstring& text);
  static bool set_time(CFuzzyDateTime& value, const std::wstring& text);

 private:
  friend class EVENT_ARRAY;  // gives its events its change counter

  // What an owning list's date range reads of this event (its dates, its sets' checked state) may have
  // changed: the list finds its range again. An event of no list counts nothing.
  void NoteRangeChange() const {
    if (m_pListChanges) ++*m_pListChanges;
  }
  bool AddLinkTo(EVENT_PROPERTY property, const std::wstring& display, const std::wstring& link,
                 const std::wstring& qlyLink);
  bool RemoveLinks(EVENT_PROPERTY property);
  void SetExtraText(std::wstring EventExtras::*member, std::wstring&& text);
  std::wstring AttachmentsAsText() const;
  void DropParsedDates() const {
    m_parsed.epoch = 0;
    m_sortKey.epoch = 0;
    NoteRangeChange();
  }
  bool WriteBody(JOURNAL_OPERATIONS op);
  bool ReadBody(JOURNAL_OPERATIONS& op);

  EventPropertiesCollection m_Properties;
  CCategoryID m_Category;
  std::unique_ptr<ARRAY<CAttachment>> m_Attachments;  // null for none
  std::unique_ptr<EventExtras> m_Extras;              // null while every extra has its default
  std::vector<std::shared_ptr<CGraphicEvs>> m_GraphicSets;
  int32_t m_nJournalCategory = -1;  // the position the last journal read carried
  int32_t m_nStoredIndex = 0;
  // The change counter of the list that holds this event; never copied with the event's content. A list
  // sets it while it reads its events, hence mutable.
  mutable uint64_t* m_pListChanges = nullptr;

  // Kept inside the event, so that a sort reads it with the event instead of chasing a pointer.
  struct ParsedDates {
    uint64_t epoch = 0;  // 0: not parsed
    CFuzzyDateTime start;
    CFuzzyDateTime end;
  };
  const ParsedDates& Parsed() const;
  // The value a date or time property compares by: the start for StartDate and StartTime, the end for
  // EndDate and EndTime, or the other one when that is entirely empty.
  const CFuzzyDateTime& ComparedDate(EVENT_PROPERTY property) const;
  // The category text compared: the category's description, or the typed text when that is empty.
  std::wstring_view ComparedCategory() const;
  mutable ParsedDates m_parsed;

  // The folded text (or the number) of the column last compared by value, kept as the parsed dates are: a sort
  // compares each event many times by the same column.
  struct SortKey {
    uint64_t epoch = 0;  // 0: none
    EVENT_PROPERTY property = KcxTypes::EP_MAX_VISIBLE;
    std::wstring text;
    double number = 0.0;
  };
  const SortKey& KeyFor(EVENT_PROPERTY property, VKEP_EventProperty::SUBTYPE kind) const;
  mutable SortKey m_sortKey;
};

// The event's value of a date and a time property, parsed together (no fall-back to the other end).
CFuzzyDateTime F_fuzzyform(const cEVENT& event, KcxTypes::EVENT_PROPERTY date, KcxTypes::EVENT_PROPERTY time);
// The property's text, or today's date as text when it has none.
std::wstring F_fuzzyDateToday(const cEVENT& event, KcxTypes::EVENT_PROPERTY property);
