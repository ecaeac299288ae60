// EVENT_ARRAY: the document's events, with their categories and chart views, selection and checked
// state, date range, undo records and the grid's column comparators.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/events/event.h"
#include "core/foundations/array.h"
#include "core/styles/category_list.h"

class CChartStack;  // the chart engine's views; event_array.cpp alone includes it

class EVENT_ARRAY : public ARRAY<cEVENT>, public cKCXobject {
 public:
  EVENT_ARRAY(long initialSize = 0, long growBy = 16);
  EVENT_ARRAY(const EVENT_ARRAY& other);
  EVENT_ARRAY& operator=(const EVENT_ARRAY& other);
  ~EVENT_ARRAY() override;

  void Clear();
  EVENT_ARRAY& copy(const EVENT_ARRAY& other);
  // Makes the list what a reduced document (kind 1) holds, in place (core/docio): view 0 and one
  // time-line view with a slide, that view's legend hidden and picture fills made plain, and no event
  // with a start or end time, a place or attachments. Meant for a copy of the document's list.
  void ReduceToBFile();

  long Insert(const cEVENT& event, long position = -1);
  // Gives the event at the index its graphic sets, one per chart view, and links its category text to
  // the list's categories; Insert does it for each copy. For an event filled in place in a slot that
  // InsertNULL took, so that a reader need not build each event twice.
  bool InitEvent(long index);
  // InitEvent without the graphic sets: for a reader that gives each event the sets its file holds.
  void LinkEvent(long index);
  long InsertInPlace(const cEVENT& event);
  long Remove(long index);
  // The event at the index takes the other's content (cEVENT::operator=); nothing for an index outside
  // the list. The date range follows without a scan unless the event held one of its ends.
  void Replace(long index, const cEVENT& event);
  // The inherited ways of filling or reordering slots, each making the date range found again.
  int32_t InsertNULL(int32_t position = -1);
  int32_t Swap(int32_t i, int32_t j);
  int32_t Move(int32_t from, int32_t to);
  void Sort();

  CCategoryID GetCategoryID(const std::wstring& description);
  bool SetCategory(cEVENT& event, const std::wstring& description);
  CCategoryID GetFirstAvailableCategorySlot();
  // Journals the affected events once before and once after the change: one record pair in all.
  void RemoveCategoryRefs(const CCategoryID& id, ARRAY<long>* indices = nullptr);
  void DeleteCategory(CCategoryID id);
  bool FromString(cEVENT& event, KcxTypes::EVENT_PROPERTY property, const std::wstring& text);

  long GetNumSelected() const;
  long GetSelection(ARRAY<long>& indices) const;
  void SetSelection(const ARRAY<long>& indices);
  void ResetSelection() { SetAllSelected(false); }
  void SetAllSelected(bool selected);
  void SetSelectedDirty();
  void ClearDirty();
  void ClearImported();
  long GetChecked(ARRAY<long>& indices, int report) const;
  long GetSelectedAndChecked(ARRAY<long>& indices, int report) const;
  void SetChecked(const ARRAY<long>& indices, EV_USEABLE useable);
  void SetAllChecked(EV_USEABLE useable);
  void ResetChecked() { SetAllChecked(0); }
  void SetCheckedBySelection(EV_USEABLE useable);
  bool SelectedChecked() const;
  bool SelectedUnchecked() const;
  long GetAttachments(ARRAY<const CAttachment*>& attachments) const;

  // The earliest start and the latest end among the events checked in view 0, by the events' lesser
  // and greater date comparisons, the first such event in list order deciding a tie. Kept between
  // calls: Insert, Remove and Replace update it, and any other change of an event's dates or sets
  // (counted by the event), of the list or of the date settings makes it found again.
  CFuzzyDateTime FindLowDate() const;
  CFuzzyDateTime FindHighDate() const;
  const cEVENT& find_lo_event() const;
  const cEVENT& find_hi_event() const;
  DATETIME_UNIT_TYPES Precision() const;

  // Fills the output with the events in the order of the column's comparator (CompareEventsBy), events
  // that compare equal in list order: the order the array's merge sort gives with that comparator, the
  // list itself unchanged. False, and the output unsorted, when there is no memory for the sort.
  bool SortByColumn(KcxTypes::EVENT_PROPERTY column, ARRAY<const cEVENT*>& sorted) const;
  // The positions of the events in the order of cEVENT::Compare by that one property, ascending or
  // descending, events that compare equal in list order; the list itself unchanged. False when there is
  // no memory for the sort.
  bool SortOrderBy(KcxTypes::EVENT_PROPERTY property, bool descending, std::vector<uint32_t>& positions) const;

  // Record (type 7): u32 C; the C positions of the events that report a change, ascending; their C
  // records; the category list's record. Nested records take the list's journal number.
  bool jwrite(JOURNAL_OPERATIONS op) override;
  // The same record for the events at the positions (ascending, each in the list) whatever they report:
  // for a caller that knows which events changed, such as an insertion at the end, so that the record
  // costs nothing per event of the rest of the list.
  bool jwrite(JOURNAL_OPERATIONS op, const std::vector<int32_t>& positions);
  // Replays by the operation; categories are linked again by position once the category list is read.
  // A record that cannot be read whole leaves the list as it was before it.
  bool jread(JOURNAL_OPERATIONS& op) override;
  // Record (type 7): u32 index, then that event's record.
  bool jwrite(JOURNAL_OPERATIONS op, long index);
  bool jread(JOURNAL_OPERATIONS& op, cEVENT& event, long& index);
  CString whoAmI() const override { return L"EVENT_ARRAY"; }

  std::unique_ptr<CChartStack> m_ChartStack;  // never null
  CCategoryList m_Categories;

 protected:
  int LowerEventIndex(int candidate, int current) const;
  int GreaterEventIndex(int candidate, int current) const;

 private:
  // The date range's two ends as event indexes: -1 for no checked event, kUnknownEnd when it must be
  // found again. Valid while nothing was counted since, for this length and these date settings.
  static constexpr int32_t kUnknownEnd = -2;
  struct DateRange {
    uint64_t changes = 0;
    uint64_t dateEpoch = 0;
    int32_t length = -1;
    int32_t low = kUnknownEnd;
    int32_t high = kUnknownEnd;
  };
  bool DateRangeKnown() const;
  void ForgetDateRange() { ++m_nChanges; }
  const DateRange& KnownDateRange() const;
  // After the list's own change of the event at the index, with the range known before it: the event
  // may have become an end; the counter's moves were the change's own.
  void TakeIntoDateRange(int32_t index) const;
  void KeepDateRange() const;
  long Inserted(int32_t index, bool rangeKnown);
  // Before an insertion into a full list: past a few hundred events the list grows by a quarter of its
  // length, so that the slot table is copied a bounded number of times per event however long the
  // list gets, while at most a fifth of the slots stand spare.
  void MakeRoom();
  void Adopt(const cEVENT& event) const { event.m_pListChanges = &m_nChanges; }

  static void* CopyEvent(void* destination, const void* source);
  void CopyChartStack(const EVENT_ARRAY& other);
  bool ReadEvent(cEVENT& event, JOURNAL_OPERATIONS& op);

  mutable uint64_t m_nChanges = 1;  // what the events count; ahead of an unset range's
  mutable DateRange m_DateRange;
};

// The grid's column comparators: each takes two events (not pointers to them) and breaks ties over
// properties 0 to 14.
int cmp_start_date(const void* a, const void* b);
int cmp_start_time(const void* a, const void* b);
int cmp_end_date(const void* a, const void* b);
int cmp_end_time(const void* a, const void* b);
int cmp_event(const void* a, const void* b);
int cmp_place(const void* a, const void* b);
int cmp_notes(const void* a, const void* b);
int cmp_source(const void* a, const void* b);
int cmp_checkbox(const void* a, const void* b);
int cmp_sub_tag(const void* a, const void* b);
int cmp_user_1(const void* a, const void* b);
int cmp_user_2(const void* a, const void* b);
int cmp_user_3(const void* a, const void* b);
int cmp_attachment(const void* a, const void* b);
int cmp_recurr(const void* a, const void* b);
// The same rule for any column, custom ones included.
int CompareEventsBy(const cEVENT* a, const cEVENT* b, KcxTypes::EVENT_PROPERTY property);
