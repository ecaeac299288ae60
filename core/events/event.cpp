// The event record: construction, copying, the reset, graphic sets, state bits and category link.
#include "core/events/event.h"

#include <algorithm>

#include "core/engine/graphic_evs.h"
#include "core/styles/category_list.h"

namespace {

// Reads a category through the identifier's own pool data: any pool handle serves.
const CAttributePool<CCategory>& AnyCategoryPool() {
  static const CAttributePool<CCategory> pool;
  return pool;
}

}  // namespace

cEVENT::cEVENT() : cKCXobject(KcxTypes::KCX_cEVENT, true) { destroy(); }

// The member initialisers have run by now, so the assignment finds no extras, attachments or
// graphic sets to replace.
cEVENT::cEVENT(const cEVENT& other) : cKCXobject() { *this = other; }

cEVENT& cEVENT::operator=(const cEVENT& other) {
  // Without this test, assigning an event to itself would clear its attachments and graphic sets
  // before they were copied.
  if (this == &other) return *this;
  cKCXobject::operator=(other);
  m_Properties = other.m_Properties;
  m_szCategory = other.m_szCategory;
  m_crRow = other.m_crRow;
  // The extras are copied by value into this event's own part; when the other has none, the part
  // goes, so that null still means defaults.
  if (other.m_Extras) ChangeExtras() = *other.m_Extras;
  else m_Extras.reset();
  m_dwState = other.m_dwState;
  m_nMarker = other.m_nMarker;
  if (m_Attachments) m_Attachments->Clear();
  // The other event is const, so this reads the shared empty list if it has no links, and the loop
  // then allocates nothing here.
  const ARRAY<CAttachment>& links = other.Attachments();
  for (int32_t i = 0; i < links.Length(); ++i) Attachments().Insert(links[i]);
  m_GraphicSets.clear();
  for (const auto& set : other.m_GraphicSets) {
    // Index -1 appends, which keeps the sets in the other event's order.
    const int index = AddGraphicEventSet(set->GetReportType(), -1);
    *m_GraphicSets[static_cast<size_t>(index)] = *set;
  }
  m_Category = other.m_Category;
  // The parsed dates and the sort key still describe the old values. The stored index, the
  // journal's category position and the list's counter are deliberately absent above: they stay
  // this event's own.
  DropParsedDates();
  return *this;
}

// The category and the graphic sets go in the reset's order; the values go with their collection,
// since emptying them one by one first, as the reset does, is wasted on an event that is going.
cEVENT::~cEVENT() {
  m_Category.Release(false);
  m_GraphicSets.clear();
}

void cEVENT::destroy() {
  // A value the event does not hold is empty already; a new event then needs no allocation, and a
  // list of a million events is built without seven million empty values, nor as many look-ups.
  static constexpr EVENT_PROPERTY kEmptied[] = {KcxTypes::EP_NAME,       KcxTypes::EP_PLACE,    KcxTypes::EP_NOTES,
                                                KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME, KcxTypes::EP_END_DATE,
                                                KcxTypes::EP_END_TIME};
  if (m_Properties.begin() != m_Properties.end()) {
    for (EVENT_PROPERTY property : kEmptied) {
      if (m_Properties.HaveProperty(property)) m_Properties.Set(property, std::wstring());
    }
  }
  if (m_Extras) m_Extras->Reset();
  m_szCategory.clear();
  m_dwState = 0;
  m_nMarker = kResetMarker;
  m_crRow = 0;
  m_Category.Release(false);
  m_GraphicSets.clear();
  DropParsedDates();
}

void cEVENT::RestoreCategory(CCategoryList& categories) {
  // Released first, so that a position outside the list leaves no category instead of the former
  // one.
  m_Category.Release(false);
  if (m_nJournalCategory >= 0 && m_nJournalCategory < categories.Length())
    m_Category = categories.GetPermanentID(m_nJournalCategory);
}

int cEVENT::AddGraphicEventSet(KcxTypes::KCX_REPORT_TYPES type, long index) {
  NoteRangeChange();
  auto set = std::make_shared<CGraphicEvs>();
  set->Allocate(type);
  set->SetParent(this);
  // With two sets, index -1 or 5 appends and gives 2, while index 1 inserts, moves the old second
  // set to 2 and gives 1.
  if (index < 0 || index >= static_cast<long>(m_GraphicSets.size())) {
    m_GraphicSets.push_back(std::move(set));
    return static_cast<int>(m_GraphicSets.size()) - 1;
  }
  m_GraphicSets.insert(m_GraphicSets.begin() + index, std::move(set));
  return static_cast<int>(index);
}

// Later sets move down by one, so indexes held for them go stale, and a pointer to the removed set
// must not be used again.
int cEVENT::RemoveGraphicEventSet(int index) {
  if (index < 0 || index >= GetGraphicEventSetCount()) return -1;
  NoteRangeChange();
  m_GraphicSets[static_cast<size_t>(index)]->Clear();
  m_GraphicSets.erase(m_GraphicSets.begin() + index);
  return index;
}

CGraphicEvs* cEVENT::GetGraphicEventSet(int index) const {
  if (index < 0 || index >= GetGraphicEventSetCount()) return nullptr;
  NoteRangeChange();
  return m_GraphicSets[static_cast<size_t>(index)].get();
}

// Empties the sets but keeps them in place, so their count and indexes hold; DropGraphicEventSets
// removes them.
void cEVENT::ClearGraphicEventSets() {
  NoteRangeChange();
  for (const auto& set : m_GraphicSets) set->Clear();
}

EV_USEABLE cEVENT::GetUseable(int index) const {
  // Read without GetGraphicEventSet, which counts as a change.
  if (index < 0 || index >= GetGraphicEventSetCount()) return 0;
  return m_GraphicSets[static_cast<size_t>(index)]->GetUseable();
}

// Bit 0 alone decides: a value of 6 is not useable, 7 is.
bool cEVENT::IsUseable(int index) const { return (GetUseable(index) & 1u) != 0; }

void cEVENT::SetUseable(int index, EV_USEABLE useable) {
  if (const auto set = GetGraphicEventSet(index)) set->SetUseable(useable);
}

void cEVENT::ResetUseabilityFlags() {
  for (const auto& set : m_GraphicSets) set->SetUseable(set->GetUseable());
}

void cEVENT::SetVisible(int index, bool visible) {
  // Hiding works for every set, showing only for one whose bit 0 is set.
  if (const auto set = GetGraphicEventSet(index)) set->Show(visible && (set->GetUseable() & 1u) != 0);
}

void cEVENT::SetAutoArrange(bool autoArrange, long index) {
  if (index < 0 || index >= static_cast<long>(m_GraphicSets.size())) return;
  // A set may have no Gev, and is then passed over.
  if (CGBaseEvent* gev = m_GraphicSets[static_cast<size_t>(index)]->Gev()) gev->SetAutoArrange(autoArrange);
}

void cEVENT::SetAllAutoArrange(bool autoArrange) {
  for (long i = 0; i < static_cast<long>(m_GraphicSets.size()); ++i) SetAutoArrange(autoArrange, i);
}

void cEVENT::GetColors(ARRAY<unsigned long>& colors) const {
  for (const auto& set : m_GraphicSets) set->GetColors(colors);
}

int cEVENT::SetColors(const ARRAY<unsigned long>& colors, int next) {
  // Each set gets the number the one before it returned, and the last number goes back to the
  // caller to carry on from. The sets are visited in the same order as in GetColors, so colours
  // collected there line up here.
  for (const auto& set : m_GraphicSets) next = set->SetColors(colors, next);
  return next;
}

bool cEVENT::IsAnyDirty() const {
  if (IsDirty()) return true;
  return std::any_of(m_GraphicSets.begin(), m_GraphicSets.end(), [](const auto& set) { return set->IsAnyDirty(); });
}

// Only the one bit changes: state 6 deselected becomes 4, so the imported mark stays.
void cEVENT::SetSelected(bool selected) { m_dwState = selected ? (m_dwState | kSelected) : (m_dwState & ~kSelected); }

void cEVENT::SetImported(bool imported) { m_dwState = imported ? (m_dwState | kImported) : (m_dwState & ~kImported); }

bool cEVENT::IsNotRecurringInstance() const {
  const int32_t count = Extras().m_RecurrencePattern[0];
  // False only for an event in a series whose first pattern word is 0 or below -1. With series 5,
  // a word of 0 gives false, while 3 or -1 gives true; with series 0 the answer is true whatever
  // the word.
  return !(Extras().m_nSeries != 0 && count <= 0 && count != -1);
}

const CCategory* cEVENT::GetCategory() const { return AnyCategoryPool().Get(m_Category); }

const wchar_t* cEVENT::GetCategoryDesc() const {
  const CCategory* category = GetCategory();
  // The pointer leads into the category's own string, so it lasts no longer than that text;
  // without a category it is an empty literal, not null.
  return category ? category->m_szDescription.c_str() : L"";
}

void cEVENT::SetCategoryID(const CCategoryID& id) { m_Category = id; }

ARRAY<CAttachment>& cEVENT::Attachments() {
  if (!m_Attachments) m_Attachments = std::make_unique<ARRAY<CAttachment>>();
  return *m_Attachments;
}

// Constness picks the overload: on a non-const event even a plain read takes the other form and
// makes the list.
const ARRAY<CAttachment>& cEVENT::Attachments() const {
  static const ARRAY<CAttachment> none;
  return m_Attachments ? *m_Attachments : none;
}

// A reference taken while the event has no extras is to the shared defaults, and does not follow a
// later ChangeExtras.
const EventExtras& cEVENT::Extras() const {
  static const EventExtras none;
  return m_Extras ? *m_Extras : none;
}

EventExtras& cEVENT::ChangeExtras() {
  if (!m_Extras) m_Extras = std::make_unique<EventExtras>();
  return *m_Extras;
}

EventPropertiesCollection& cEVENT::Properties() {
  // The drop happens at this call, not when a value changes, so ask for the collection again
  // before changing it once dates have been read.
  DropParsedDates();
  return m_Properties;
}
