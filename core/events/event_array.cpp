// The event list: life cycle, insertion and removal, categories, selection, checked state and dates.
#include "core/events/event_array.h"

#include "core/engine/chart_stack.h"

// Keeps events in step with the chart views and categories they refer to. An insertion makes room,
// stores a copy through the base array, then gives that copy one graphic set per view and links
// its category text to the list's categories. The date range is cached as two event indexes
// stamped with a change counter: bumping the counter forgets the range, while Insert,
// InsertInPlace and Remove adjust and restamp it. Events release their categories before the
// category list is emptied.
EVENT_ARRAY::EVENT_ARRAY(long initialSize, long growBy)
    : ARRAY<cEVENT>(&CopyEvent, static_cast<int32_t>(initialSize), static_cast<int32_t>(growBy), false),
      cKCXobject(KcxTypes::KCX_EVENT_ARRAY, true),
      m_ChartStack(std::make_unique<CChartStack>(this)) {}

// The chart stack is built anew because it is tied to the list passed to it. The counter and range
// keep their initial values (1 against a stamp of 0), so the copy's range reads as unknown and the
// first date query scans the list.
EVENT_ARRAY::EVENT_ARRAY(const EVENT_ARRAY& other)
    : ARRAY<cEVENT>(other),
      cKCXobject(other),
      m_ChartStack(std::make_unique<CChartStack>(this)),
      m_Categories(other.m_Categories) {
  CopyChartStack(other);
}

EVENT_ARRAY& EVENT_ARRAY::operator=(const EVENT_ARRAY& other) {
  if (this == &other) return *this;
  ForgetDateRange();
  m_ChartStack->Clear();  // before the events its charts look at are replaced
  ARRAY<cEVENT>::operator=(other);
  cKCXobject::operator=(other);
  CopyChartStack(other);
  m_Categories = other.m_Categories;
  return *this;
}

void EVENT_ARRAY::CopyChartStack(const EVENT_ARRAY& other) {
  // The copied views give every event its graphic sets again, each taking the source event's content.
  for (int32_t i = 0; i < Length(); ++i) (*this)[i].DropGraphicEventSets();
  m_ChartStack->copy(*other.m_ChartStack);
}

// Members are destroyed before the ARRAY base, so without this call the events would outlive the
// category list and the change counter their pointers lead to.
EVENT_ARRAY::~EVENT_ARRAY() { Clear(); }

void* EVENT_ARRAY::CopyEvent(void* destination, const void* source) {
  *static_cast<cEVENT*>(destination) = *static_cast<const cEVENT*>(source);
  return destination;
}

void EVENT_ARRAY::Clear() {
  ForgetDateRange();
  // Must come while the category list is still full; its entries are removed last, from the back
  // so that the positions still to visit do not shift.
  for (int32_t i = 0; i < Length(); ++i) (*this)[i].ReleaseCategory();
  ARRAY<cEVENT>::Clear();
  m_ChartStack->Clear();
  for (int32_t i = m_Categories.Length() - 1; i >= 0; --i) m_Categories.RemoveItem(i, true);
}

EVENT_ARRAY& EVENT_ARRAY::copy(const EVENT_ARRAY& other) {
  if (this == &other) return *this;
  Clear();
  for (int32_t i = 0; i < other.Length(); ++i) {
    MakeRoom();
    // The base Insert skips InitEvent: categories and graphic sets are set below, once this list
    // has its own copies of the categories and views.
    ARRAY<cEVENT>::Insert(other[i]);
  }
  ForgetDateRange();
  cKCXobject::operator=(other);
  m_Categories.Copy(other.m_Categories);
  for (int32_t i = 0; i < Length(); ++i) {
    cEVENT& event = (*this)[i];
    event.ReleaseCategory();
    // Links by description, not by the ID that came with the event, so the event refers to this
    // list's categories.
    SetCategory(event, other[i].GetCategoryDesc());
  }
  CopyChartStack(other);
  return *this;
}

void EVENT_ARRAY::MakeRoom() {
  constexpr int32_t kProportionalFrom = 256;
  // Below 256 events the array's own growth step applies. A full list of 256 asks for 64 more
  // slots, leaving 64 of 320, one fifth, spare.
  if (Length() < MemAllocated() || Length() < kProportionalFrom) return;
  Resize(Length() / 4);  // on failure the array's own step is tried next
}

long EVENT_ARRAY::Insert(const cEVENT& event, long position) {
  MakeRoom();
  // Read before the insertion, since the new length alone would make the range look unknown
  // afterwards.
  const bool rangeKnown = DateRangeKnown();
  return Inserted(ARRAY<cEVENT>::Insert(event, static_cast<int32_t>(position)), rangeKnown);
}

long EVENT_ARRAY::InsertInPlace(const cEVENT& event) {
  MakeRoom();
  const bool rangeKnown = DateRangeKnown();
  return Inserted(ARRAY<cEVENT>::InsertInPlace(event), rangeKnown);
}

long EVENT_ARRAY::Inserted(int32_t index, bool rangeKnown) {
  if (index < 0) return index;
  InitEvent(index);
  if (!rangeKnown) return index;
  for (int32_t* end : {&m_DateRange.low, &m_DateRange.high}) {
    // With low 3 and high 7, an insertion at 5 leaves low at 3 and moves high to 8. The markers -1
    // and -2 lie below any index and so stay as they are.
    if (*end >= index) ++*end;
  }
  m_DateRange.length = Length();
  // Compares the new event with both ends and restamps the range, absorbing the counter moves
  // InitEvent caused.
  TakeIntoDateRange(index);
  return index;
}

int32_t EVENT_ARRAY::InsertNULL(int32_t position) {
  ForgetDateRange();
  MakeRoom();
  const int32_t index = ARRAY<cEVENT>::InsertNULL(position);
  // The slot is filled later by the caller, so it is tied to the counter now and its date changes
  // are counted.
  if (index >= 0) Adopt((*this)[index]);
  return index;
}

int32_t EVENT_ARRAY::Swap(int32_t i, int32_t j) {
  // The ends are indexes and ties go to the first event in list order, so any reordering can make
  // both wrong.
  ForgetDateRange();
  return ARRAY<cEVENT>::Swap(i, j);
}

int32_t EVENT_ARRAY::Move(int32_t from, int32_t to) {
  ForgetDateRange();
  return ARRAY<cEVENT>::Move(from, to);
}

void EVENT_ARRAY::Sort() {
  ForgetDateRange();
  ARRAY<cEVENT>::Sort();
}

bool EVENT_ARRAY::InitEvent(long index) {
  cEVENT& event = (*this)[static_cast<int32_t>(index)];
  Adopt(event);
  // Sets that came with the copied event are dropped first, so it ends up with exactly one per
  // view of this list.
  event.DropGraphicEventSets();
  for (int view = 0; view < m_ChartStack->Length(); ++view)
    event.AddGraphicEventSet((*m_ChartStack)[view].GetChartType(), -1);
  LinkEvent(index);
  return true;
}

void EVENT_ARRAY::LinkEvent(long index) {
  cEVENT& event = (*this)[static_cast<int32_t>(index)];
  Adopt(event);
  // A valid ID wins over the text. While the list has no categories the text is kept, so it can
  // still be linked later.
  if (!event.GetCategoryID().IsValid() && m_Categories.Length() > 0) SetCategory(event, event.m_szCategory);
  // The text is linked now: its room goes too, or a list read from a file keeps it for every event.
  if (m_Categories.Length() > 0) {
    event.m_szCategory.clear();
    event.m_szCategory.shrink_to_fit();
  }
}

long EVENT_ARRAY::Remove(long index) {
  if (index < 0 || index >= Length()) return -1;
  const bool rangeKnown = DateRangeKnown();
  const int32_t at = static_cast<int32_t>(index);
  cEVENT& event = (*this)[at];
  event.ReleaseCategory();
  event.ClearGraphicEventSets();
  const int32_t result = ARRAY<cEVENT>::Remove(at);
  if (!rangeKnown) return result;
  // The other events keep their order, so only an end that was this event must be found again.
  for (int32_t* end : {&m_DateRange.low, &m_DateRange.high}) {
    // With low 2 and high 6, removing event 2 leaves low unknown and high at 5; the next date
    // query then scans for both.
    if (*end == at) *end = kUnknownEnd;
    else if (*end > at) --*end;
  }
  m_DateRange.length = Length();
  KeepDateRange();
  return result;
}

CCategoryID EVENT_ARRAY::GetCategoryID(const std::wstring& description) {
  return m_Categories.Find(CCategory(description));
}

bool EVENT_ARRAY::SetCategory(cEVENT& event, const std::wstring& description) {
  CCategoryID id = GetCategoryID(description);
  if (!id.IsValid()) id = m_Categories.Add(CCategory(description));
  // The event keeps its earlier category when the new one cannot be added.
  if (!id.IsValid()) return false;
  event.SetCategoryID(id);
  return true;
}

CCategoryID EVENT_ARRAY::GetFirstAvailableCategorySlot() {
  // Position 0 is never offered. An invalid ID comes back when every other category is in use.
  for (int32_t position = 1; position < m_Categories.Length(); ++position) {
    CCategoryID id = m_Categories.GetPermanentID(position);
    bool used = false;
    for (int32_t i = 0; i < Length() && !used; ++i) used = (*this)[i].GetCategoryID() == id;
    if (!used) return id;
  }
  return CCategoryID();
}

void EVENT_ARRAY::RemoveCategoryRefs(const CCategoryID& id, ARRAY<long>* indices) {
  if (indices) indices->Clear();
  std::vector<int32_t> affected;
  for (int32_t i = 0; i < Length(); ++i) {
    if ((*this)[i].GetCategoryID() == id) affected.push_back(i);
  }
  if (affected.empty()) return;
  // The journal picks events by their dirty flag, so it must be set before the first record and
  // last until the second; both then cover these events.
  for (int32_t i : affected) (*this)[i].SetDirty(true);
  jwrite(JOURNAL_BEFORE);
  for (int32_t i : affected) SetCategory((*this)[i], L"");
  jwrite(JOURNAL_AFTER);
  for (int32_t i : affected) {
    (*this)[i].SetDirty(false);
    if (indices) indices->Insert(i);
  }
}

// The ID is taken by value, so it stays the same while events move off it. They must do so before
// it is released.
void EVENT_ARRAY::DeleteCategory(CCategoryID id) {
  RemoveCategoryRefs(id);
  if (id.IsValid()) id.Release(true);
}

bool EVENT_ARRAY::FromString(cEVENT& event, KcxTypes::EVENT_PROPERTY property, const std::wstring& text) {
  if (property != KcxTypes::EP_CATEGORY) return event.Set(property, text);
  std::wstring description = text;
  for (wchar_t& c : description) {
    // A tab in a category becomes a space: "a\tb" is stored as "a b".
    if (c == L'\t') c = L' ';
  }
  return SetCategory(event, description);
}

long EVENT_ARRAY::GetNumSelected() const {
  long n = 0;
  for (int32_t i = 0; i < Length(); ++i) n += (*this)[i].IsSelected() ? 1 : 0;
  return n;
}

long EVENT_ARRAY::GetSelection(ARRAY<long>& indices) const {
  indices.Clear();
  for (int32_t i = 0; i < Length(); ++i) {
    if ((*this)[i].IsSelected()) indices.Insert(i);
  }
  return indices.Length();
}

// Adds to the selection without clearing it; call ResetSelection first to replace it. Indices
// outside the list are skipped.
void EVENT_ARRAY::SetSelection(const ARRAY<long>& indices) {
  for (int32_t k = 0; k < indices.Length(); ++k) {
    if (indices[k] >= 0 && indices[k] < Length()) (*this)[static_cast<int32_t>(indices[k])].SetSelected(true);
  }
}

void EVENT_ARRAY::SetAllSelected(bool selected) {
  for (int32_t i = 0; i < Length(); ++i) (*this)[i].SetSelected(selected);
}

void EVENT_ARRAY::SetSelectedDirty() {
  for (int32_t i = 0; i < Length(); ++i) {
    if ((*this)[i].IsSelected()) (*this)[i].SetDirty(true);
  }
}

void EVENT_ARRAY::ClearDirty() {
  for (int32_t i = 0; i < Length(); ++i) (*this)[i].SetDirty(false);
}

void EVENT_ARRAY::ClearImported() {
  for (int32_t i = 0; i < Length(); ++i) (*this)[i].SetImported(false);
}

long EVENT_ARRAY::GetChecked(ARRAY<long>& indices, int report) const {
  indices.Clear();
  for (int32_t i = 0; i < Length(); ++i) {
    if ((*this)[i].IsUseable(report)) indices.Insert(i);
  }
  return indices.Length();
}

// An event both selected and checked is listed once, and the indices come out ascending.
long EVENT_ARRAY::GetSelectedAndChecked(ARRAY<long>& indices, int report) const {
  indices.Clear();
  for (int32_t i = 0; i < Length(); ++i) {
    if ((*this)[i].IsSelected() || (*this)[i].IsUseable(report)) indices.Insert(i);
  }
  return indices.Length();
}

// Only the checked state of view 0 changes here and in the two setters below.
void EVENT_ARRAY::SetChecked(const ARRAY<long>& indices, EV_USEABLE useable) {
  for (int32_t k = 0; k < indices.Length(); ++k) {
    if (indices[k] >= 0 && indices[k] < Length()) (*this)[static_cast<int32_t>(indices[k])].SetUseable(0, useable);
  }
}

void EVENT_ARRAY::SetAllChecked(EV_USEABLE useable) {
  for (int32_t i = 0; i < Length(); ++i) (*this)[i].SetUseable(0, useable);
}

void EVENT_ARRAY::SetCheckedBySelection(EV_USEABLE useable) {
  for (int32_t i = 0; i < Length(); ++i) {
    cEVENT& event = (*this)[i];
    if (!event.IsSelected()) continue;
    event.SetUseable(0, useable);
    // A positive first element spreads the change to every event with the same series number,
    // selected or not.
    if (event.Extras().m_RecurrencePattern[0] <= 0) continue;
    for (int32_t k = 0; k < Length(); ++k) {
      if ((*this)[k].Extras().m_nSeries == event.Extras().m_nSeries) (*this)[k].SetUseable(0, useable);
    }
  }
}

bool EVENT_ARRAY::SelectedChecked() const {
  for (int32_t i = 0; i < Length(); ++i) {
    if ((*this)[i].IsSelected() && (*this)[i].IsUseable(0)) return true;
  }
  return false;
}

bool EVENT_ARRAY::SelectedUnchecked() const {
  for (int32_t i = 0; i < Length(); ++i) {
    if ((*this)[i].IsSelected() && !(*this)[i].IsUseable(0)) return true;
  }
  return false;
}

// The pointers lead into the events' own attachment arrays, so they hold only until those events
// or arrays change.
long EVENT_ARRAY::GetAttachments(ARRAY<const CAttachment*>& attachments) const {
  attachments.Clear();
  for (int32_t i = 0; i < Length(); ++i) {
    const ARRAY<CAttachment>& own = (*this)[i].Attachments();
    for (int32_t k = 0; k < own.Length(); ++k) attachments.Insert(&own[k]);
  }
  return attachments.Length();
}

int EVENT_ARRAY::LowerEventIndex(int candidate, int current) const {
  const cEVENT& c = (*this)[candidate];
  // A tie keeps the current index, so a forward scan settles on the first of equal events. An
  // undated candidate never wins.
  return c.HasDate() && c.IsLesserDate((*this)[current]) ? candidate : current;
}

int EVENT_ARRAY::GreaterEventIndex(int candidate, int current) const {
  const cEVENT& c = (*this)[candidate];
  return c.HasDate() && c.IsGreaterDate((*this)[current]) ? candidate : current;
}

// Needs a list with at least one event. Unlike FindLowDate, it considers unchecked events too.
const cEVENT& EVENT_ARRAY::find_lo_event() const {
  int best = 0;
  for (int i = 1; i < Length(); ++i) best = LowerEventIndex(i, best);
  return (*this)[best];
}

const cEVENT& EVENT_ARRAY::find_hi_event() const {
  int best = 0;
  for (int i = 1; i < Length(); ++i) best = GreaterEventIndex(i, best);
  return (*this)[best];
}

DATETIME_UNIT_TYPES EVENT_ARRAY::Precision() const {
  // Relies on finer units having greater values; an empty list gives DTU_NONE.
  int32_t finest = DTU_NONE;
  for (int32_t i = 0; i < Length(); ++i) {
    const cEVENT& event = (*this)[i];
    for (const CFuzzyDateTime& value : {F_fuzzyform(event, KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME),
                                        F_fuzzyform(event, KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME)})
      finest = std::max(finest, value.GetEarliest().GetPrecision());
  }
  return static_cast<DATETIME_UNIT_TYPES>(finest);
}
