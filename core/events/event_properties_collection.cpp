// The typed values of one event, keyed by property number, and their archive form.
#include "core/events/event_properties_collection.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <cereal/archives/binary.hpp>

#include "core/events/column_type_conformance.h"
#include "core/events/event_formats.h"
#include "core/events/event_property_registry_private.h"
#include "core/events/event_value_checks_private.h"
#include "platform/text/char_search.h"

namespace {

bool IsList(VKEP_EventProperty::SUBTYPE kind) {
  return kind == VKEP_EventProperty::ST_SIMPLE_LIST || kind == VKEP_EventProperty::ST_LINK_LIST;
}

// Values lent out to read kept texts: one per kind and thread, and one more for each loan that a loan
// of the same kind encloses (a comparison reading two events' values).
struct IdleValue {
  std::shared_ptr<VKEP_EventProperty> value;
  bool lent = false;
};
thread_local std::vector<IdleValue> t_idleValues;

VKEP_EventProperty& Borrow(VKEP_EventProperty::SUBTYPE kind) {
  for (IdleValue& idle : t_idleValues) {
    if (!idle.lent && idle.value->Type() == kind) {
      idle.lent = true;
      return *idle.value;
    }
  }
  t_idleValues.push_back({VKEP_EventProperty::CreateEventProperty(kind), true});
  return *t_idleValues.back().value;
}

void GiveBack(const VKEP_EventProperty& value) {
  for (IdleValue& idle : t_idleValues) {
    if (idle.value.get() == &value) idle.lent = false;
  }
}

}  // namespace

// The head of the block; the slots follow it, then the texts in slot order, each slot's text right
// after the texts of the slots before it.
struct EventPropertiesCollection::Block {
  uint32_t slots = 0;
  uint32_t slotRoom = 0;
  uint32_t characters = 0;
  uint32_t characterRoom = 0;

  Slot* Slots() { return reinterpret_cast<Slot*>(this + 1); }
  Slot* End() { return Slots() + slots; }
  char16_t* Texts() { return reinterpret_cast<char16_t*>(Slots() + slotRoom); }

  // An empty block with room for so many slots and characters.
  static Block* Make(size_t slotRoom, size_t characterRoom) {
    static_assert(sizeof(Block) % alignof(Slot) == 0, "the slots follow the head aligned");
    if (slotRoom > UINT32_MAX || characterRoom > UINT32_MAX) throw std::length_error("event values too long");
    void* memory = ::operator new(sizeof(Block) + slotRoom * sizeof(Slot) + characterRoom * sizeof(char16_t));
    Block* block = new (memory) Block;
    block->slotRoom = static_cast<uint32_t>(slotRoom);
    block->characterRoom = static_cast<uint32_t>(characterRoom);
    return block;
  }
  static void Free(Block* block) {
    if (!block) return;
    std::destroy_n(block->Slots(), block->slots);
    block->~Block();
    ::operator delete(block);
  }
  // A block with the other room holding this one's slots and texts; this one is freed.
  Block* MovedTo(size_t slotRoom, size_t characterRoom) {
    Block* moved = Make(slotRoom, characterRoom);
    std::uninitialized_move_n(Slots(), slots, moved->Slots());
    moved->slots = slots;
    std::copy_n(Texts(), characters, moved->Texts());
    moved->characters = characters;
    Free(this);
    return moved;
  }
};

EventPropertiesCollection::Lent::Lent(const EventPropertiesCollection& owner, const Slot& slot)
    : value(Borrow(slot.kind)),
      single(IsList(slot.kind) ? nullptr : static_cast<VKEP_EventPropertyString*>(&value)) {
  // The idle value's text keeps its room from loan to loan, so a loan seldom allocates: it is sized and
  // filled in place, where assigning the units would build a temporary string first.
  const std::u16string_view kept = owner.Kept(slot);
  if (single) {
    single->m_text.resize(kept.size());
    std::copy(kept.begin(), kept.end(), single->m_text.begin());
  } else {
    value.SetText(std::wstring(kept.begin(), kept.end()));
  }
}

EventPropertiesCollection::Lent::~Lent() { GiveBack(value); }

EventPropertiesCollection::Slot* EventPropertiesCollection::SlotsBegin() const {
  return m_block ? m_block->Slots() : nullptr;
}

EventPropertiesCollection::Slot* EventPropertiesCollection::SlotsEnd() const { return SlotsBegin() + SlotCount(); }

size_t EventPropertiesCollection::SlotCount() const { return m_block ? m_block->slots : 0; }

size_t EventPropertiesCollection::Start(const Slot& slot) const {
  return &slot == m_block->Slots() ? 0 : (&slot)[-1].end;
}

size_t EventPropertiesCollection::Length(const Slot& slot) const { return slot.end - Start(slot); }

void EventPropertiesCollection::Shift(const Slot& slot, int64_t delta) const {
  if (delta == 0) return;
  for (const Slot* later = &slot; later != m_block->End(); ++later) later->end = static_cast<uint32_t>(later->end + delta);
}

std::u16string_view EventPropertiesCollection::Kept(const Slot& slot) const {
  const size_t start = Start(slot);
  if (slot.end == start) return {};
  return std::u16string_view(m_block->Texts() + start, slot.end - start);
}

std::shared_ptr<VKEP_EventProperty> EventPropertiesCollection::MadeOf(VKEP_EventProperty::SUBTYPE kind,
                                                                      std::wstring&& text) {
  if (IsList(kind)) return VKEP_EventProperty::CreateEventProperty(kind, text);
  std::shared_ptr<VKEP_EventPropertyString> made = VKEP_EventProperty::CreateSingleValue(kind);
  made->m_type = kind;
  made->m_text = std::move(text);
  return made;
}

std::shared_ptr<VKEP_EventProperty> EventPropertiesCollection::MadeFrom(const Slot& slot) const {
  const std::u16string_view kept = Kept(slot);
  return MadeOf(slot.kind, std::wstring(kept.begin(), kept.end()));
}

const EventPropertiesCollection::Entry& EventPropertiesCollection::HandedOut(const Slot& slot) const {
  if (!slot.entry.second) {
    slot.entry.second = MadeFrom(slot);
    DropText(slot);
  }
  return slot.entry;
}

std::wstring_view EventPropertiesCollection::Returned(std::wstring_view view, const Lent& lent, std::wstring& scratch) {
  if (!lent.single) return view;  // a list's views are made in the caller's scratch text
  const std::wstring& lentText = lent.single->m_text;
  const std::less_equal<const wchar_t*> notAfter;
  if (!notAfter(lentText.data(), view.data()) || !notAfter(view.data(), lentText.data() + lentText.size())) return view;
  scratch.assign(view);
  return scratch;
}

void EventPropertiesCollection::MakeRoom(size_t slots, size_t characters, bool exact) {
  if (m_block && slots <= m_block->slotRoom && characters <= m_block->characterRoom) return;
  if (!m_block) {
    m_block = Block::Make(slots, characters);
    return;
  }
  // Grown by half when not told the size: values set one by one then move a bounded number of times.
  auto grown = [exact](size_t needed, size_t had) {
    return exact || needed <= had ? std::max(needed, had) : std::max(needed, had + had / 2);
  };
  m_block = m_block->MovedTo(grown(slots, m_block->slotRoom), grown(characters, m_block->characterRoom));
}

void EventPropertiesCollection::Reserve(size_t more, size_t characters) {
  MakeRoom(SlotCount() + more, (m_block ? m_block->characters : 0) + characters, true);
}

void EventPropertiesCollection::ShrinkToFit() {
  if (!m_block || (m_block->slots == m_block->slotRoom && m_block->characters == m_block->characterRoom)) return;
  if (m_block->slots == 0) {
    Clear();
    return;
  }
  m_block = m_block->MovedTo(m_block->slots, m_block->characters);
}

void EventPropertiesCollection::Clear() {
  Block::Free(m_block);
  m_block = nullptr;
}

void EventPropertiesCollection::Keep(size_t index, std::wstring_view text) {
  if (!text::FitsTwoBytes(text)) {
    const Slot& slot = m_block->Slots()[index];
    slot.entry.second = MadeOf(slot.kind, std::wstring(text));
    DropText(slot);
    return;
  }
  const size_t had = Length(m_block->Slots()[index]);
  if (m_block->characters + text.size() - had > m_block->characterRoom)
    MakeRoom(m_block->slots, m_block->characters + text.size() - had, false);
  const Slot& slot = m_block->Slots()[index];
  char16_t* at = m_block->Texts() + Start(slot);
  char16_t* end = m_block->Texts() + m_block->characters;
  // The later texts move up for a shorter text and down for a longer one; the last slot's (an import
  // sets the values in property order) moves nothing.
  if (text.size() < had) std::copy(at + had, end, at + text.size());
  else if (text.size() > had) std::copy_backward(at + had, end, end + (text.size() - had));
  text::NarrowToUnits(text, at);
  m_block->characters = static_cast<uint32_t>(m_block->characters + text.size() - had);
  Shift(slot, static_cast<int64_t>(text.size()) - static_cast<int64_t>(had));
}

void EventPropertiesCollection::DropText(const Slot& slot) const {
  const size_t length = Length(slot);
  if (length == 0) return;
  char16_t* at = m_block->Texts() + Start(slot);
  std::copy(at + length, m_block->Texts() + m_block->characters, at);
  m_block->characters -= static_cast<uint32_t>(length);
  Shift(slot, -static_cast<int64_t>(length));
}

EventPropertiesCollection::Slot& EventPropertiesCollection::InsertSlot(Slot* at, KcxTypes::EVENT_PROPERTY property,
                                                                      VKEP_EventProperty::SUBTYPE kind) {
  const size_t index = m_block ? static_cast<size_t>(at - m_block->Slots()) : 0;
  if (!m_block || m_block->slots == m_block->slotRoom)
    MakeRoom((m_block ? m_block->slots : 0) + 1, m_block ? m_block->characters : 0, false);
  Slot* begin = m_block->Slots();
  Slot* end = begin + m_block->slots;
  // The new slot's text is empty: it ends where the slot before it ends.
  const uint32_t textEnd = index == 0 ? 0 : begin[index - 1].end;
  if (begin + index == end) {
    new (end) Slot{{property, nullptr}, kind, textEnd};
  } else {
    new (end) Slot(std::move(end[-1]));
    std::move_backward(begin + index, end - 1, end);
    begin[index] = Slot{{property, nullptr}, kind, textEnd};
  }
  ++m_block->slots;
  return begin[index];
}

EventPropertiesCollection::EventPropertiesCollection(const EventPropertiesCollection& other) { *this = other; }

EventPropertiesCollection::EventPropertiesCollection(EventPropertiesCollection&& other) noexcept
    : m_block(other.m_block) {
  other.m_block = nullptr;
}

EventPropertiesCollection::~EventPropertiesCollection() { Clear(); }

EventPropertiesCollection& EventPropertiesCollection::operator=(const EventPropertiesCollection& other) {
  if (this == &other) return *this;
  Clear();
  if (!other.m_block || other.m_block->slots == 0) return *this;
  // Handed-out values hold no text in the block, so the other's texts are exactly the kept ones.
  m_block = Block::Make(other.m_block->slots, other.m_block->characters);
  for (const Slot* slot = other.SlotsBegin(); slot != other.SlotsEnd(); ++slot) {
    new (SlotsEnd()) Slot{{slot->entry.first, slot->entry.second ? slot->entry.second->Clone() : nullptr}, slot->kind,
                          slot->end};
    ++m_block->slots;
  }
  std::copy_n(other.m_block->Texts(), other.m_block->characters, m_block->Texts());
  m_block->characters = other.m_block->characters;
  return *this;
}

EventPropertiesCollection::Slot* EventPropertiesCollection::Position(KcxTypes::EVENT_PROPERTY property) const {
  if (!m_block) return nullptr;
  // Values come mostly in ascending property order: one past the last goes at the end without a search.
  Slot* const end = m_block->End();
  if (m_block->slots == 0 || end[-1].entry.first < property) return end;
  return std::lower_bound(m_block->Slots(), end, property,
                          [](const Slot& slot, KcxTypes::EVENT_PROPERTY p) { return slot.entry.first < p; });
}

void EventPropertiesCollection::AddProperty(KcxTypes::EVENT_PROPERTY property,
                                            std::shared_ptr<VKEP_EventProperty> value) {
  Slot* position = Position(property);
  if (position == SlotsEnd() || position->entry.first != property) position = &InsertSlot(position, property, {});
  DropText(*position);
  position->entry.second = std::move(value);
}

bool EventPropertiesCollection::FindProperty(KcxTypes::EVENT_PROPERTY property,
                                             std::shared_ptr<VKEP_EventProperty>& value) const {
  const Slot* found = Position(property);
  if (found == SlotsEnd() || found->entry.first != property) return false;
  value = HandedOut(*found).second;
  return true;
}

bool EventPropertiesCollection::HaveProperty(KcxTypes::EVENT_PROPERTY property) const {
  const Slot* found = Position(property);
  return found != SlotsEnd() && found->entry.first == property;
}

std::wstring EventPropertiesCollection::Get(KcxTypes::EVENT_PROPERTY property) const {
  return ReadValue(property, [](const VKEP_EventProperty* value) { return value ? value->GetDisplayText() : std::wstring(); });
}

std::wstring_view EventPropertiesCollection::TextView(KcxTypes::EVENT_PROPERTY property, std::wstring& scratch) const {
  const Slot* found = Position(property);
  if (found == SlotsEnd() || found->entry.first != property) return {};
  if (found->entry.second) return found->entry.second->TextView(scratch);
  const Lent lent(*this, *found);
  return Returned(lent.value.TextView(scratch), lent, scratch);
}

std::wstring_view EventPropertiesCollection::DisplayTextView(KcxTypes::EVENT_PROPERTY property,
                                                             std::wstring& scratch) const {
  const Slot* found = Position(property);
  if (found == SlotsEnd() || found->entry.first != property) return {};
  if (found->entry.second) return found->entry.second->DisplayTextView(scratch);
  // An empty time shows as the empty text once the formats are filled, as its value shows it; most
  // imported records have none, and each is shown to be checked, so it takes no loan.
  if (found->kind == VKEP_EventProperty::ST_TIME && Length(*found) == 0) {
    cEventFormats::FillEmptyFormats();
    scratch.clear();
    return scratch;
  }
  const Lent lent(*this, *found);
  return Returned(lent.value.DisplayTextView(scratch), lent, scratch);
}

size_t EventPropertiesCollection::SlotToSet(KcxTypes::EVENT_PROPERTY property) {
  Slot* position = Position(property);
  if (!m_block || position == m_block->End() || position->entry.first != property)
    position = &InsertSlot(position, property, RequestConformance()->Type(property));
  return static_cast<size_t>(position - m_block->Slots());
}

bool EventPropertiesCollection::Set(KcxTypes::EVENT_PROPERTY property, const std::wstring& text) {
  return SetAt(SlotToSet(property), text);
}

bool EventPropertiesCollection::SetAt(size_t index, const std::wstring& text) {
  Slot& slot = m_block->Slots()[index];
  if (slot.entry.second) return slot.entry.second->SetText(text);
  // A list takes any text whole, one value per non-empty line: the text alone says what it holds. A plain
  // text, a date and a time are kept as they come once checked, so they need no value to check them; only
  // a number is rewritten by its value.
  switch (slot.kind) {
    case VKEP_EventProperty::ST_INTEGER:
    case VKEP_EventProperty::ST_FLOATING:
    case VKEP_EventProperty::ST_CURRENCY: break;
    case VKEP_EventProperty::ST_DATE:
      if (!IsDateValueText(text)) return false;
      Keep(index, text);
      return true;
    case VKEP_EventProperty::ST_TIME:
      if (!IsTimeValueText(text)) return false;
      Keep(index, text);
      return true;
    default: Keep(index, text); return true;
  }
  // Taken through a copy that trades its room with the lent value's text, which SetText would copy
  // once more on the way out: a text set takes no allocation once these strings have grown.
  thread_local std::wstring copy;
  copy.assign(text);
  const Lent lent(*this, slot);
  if (!lent.single->TakeText(std::move(copy))) return false;
  Keep(index, lent.single->m_text);
  return true;
}

bool EventPropertiesCollection::Set(KcxTypes::EVENT_PROPERTY property, std::wstring&& text) {
  const size_t index = SlotToSet(property);
  if (const auto& value = m_block->Slots()[index].entry.second) return value->TakeText(std::move(text));
  // A kept text is copied into the block either way; the caller's string keeps its room for its next use.
  return SetAt(index, text);
}

bool EventPropertiesCollection::SetCheckedDate(KcxTypes::EVENT_PROPERTY property, const std::wstring& text,
                                               bool accepted) {
  const size_t index = SlotToSet(property);
  const Slot& slot = m_block->Slots()[index];
  if (slot.entry.second) return slot.entry.second->SetText(text);
  if (slot.kind != VKEP_EventProperty::ST_DATE) return SetAt(index, text);
  if (!accepted) return false;
  Keep(index, text);
  return true;
}

void EventPropertiesCollection::RemoveProperty(KcxTypes::EVENT_PROPERTY property) {
  Slot* found = Position(property);
  Slot* end = SlotsEnd();
  if (found == end || found->entry.first != property) return;
  DropText(*found);
  std::move(found + 1, end, found);
  std::destroy_at(end - 1);
  if (--m_block->slots == 0) Clear();
}

bool EventPropertiesCollection::Empty() const {
  return std::all_of(SlotsBegin(), SlotsEnd(), [this](const Slot& slot) {
    if (slot.entry.second) return slot.entry.second->IsEmpty();
    const Lent lent(*this, slot);
    return lent.value.IsEmpty();
  });
}

template <class Archive>
void EventPropertiesCollection::save(Archive& archive, std::uint32_t) const {
  archive(cereal::make_size_tag(static_cast<cereal::size_type>(SlotCount())));
  // A kept text is written as the value object it stands for. cereal knows a polymorphic value by its
  // address alone and keeps none alive, so the made objects live until every entry is written: a freed
  // one's address taken by the next would be written as a repeat of the first.
  std::vector<std::shared_ptr<VKEP_EventProperty>> made;
  made.reserve(SlotCount());
  for (const Slot* slot = SlotsBegin(); slot != SlotsEnd(); ++slot) {
    archive(static_cast<std::int32_t>(slot->entry.first));
    if (!slot->entry.second) made.push_back(MadeFrom(*slot));
    archive(slot->entry.second ? slot->entry.second : made.back());
  }
}

template <class Archive>
void EventPropertiesCollection::load(Archive& archive, std::uint32_t) {
  cereal::size_type count = 0;
  archive(cereal::make_size_tag(count));
  Clear();
  // Entries come in any order; the stable sort keeps a repeated property's first value in front for
  // unique. Runs on a fault too, so the entries read before it are left in order.
  struct Ordered {
    EventPropertiesCollection& owner;
    ~Ordered() {
      Slot* begin = owner.SlotsBegin();
      Slot* end = owner.SlotsEnd();
      std::stable_sort(begin, end, [](const Slot& a, const Slot& b) { return a.entry.first < b.entry.first; });
      Slot* kept = std::unique(begin, end, [](const Slot& a, const Slot& b) { return a.entry.first == b.entry.first; });
      std::destroy(kept, end);
      if (owner.m_block) owner.m_block->slots = static_cast<uint32_t>(kept - begin);
    }
  } ordered{*this};
  ArchivedValues seen;
  // Bounded by the body: every entry takes at least eight bytes, and a short read throws.
  for (cereal::size_type i = 0; i < count; ++i) {
    std::int32_t property = 0;
    archive(property);
    std::shared_ptr<VKEP_EventProperty> value = LoadArchivedValue(archive, seen);
    if (value) InsertSlot(SlotsEnd(), static_cast<KcxTypes::EVENT_PROPERTY>(property), {}).entry.second = std::move(value);
  }
}

template void EventPropertiesCollection::save(cereal::BinaryOutputArchive&, std::uint32_t) const;
template void EventPropertiesCollection::load(cereal::BinaryInputArchive&, std::uint32_t);
