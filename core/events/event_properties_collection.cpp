// The typed values of one event, keyed by property number, and their archive form.
#include "core/events/event_properties_collection.h"

#include <algorithm>
#include <functional>
#include <cereal/archives/binary.hpp>

#include "core/events/column_type_conformance.h"
#include "core/events/event_property_registry_private.h"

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

EventPropertiesCollection::Lent::Lent(const EventPropertiesCollection& owner, const Slot& slot)
    : value(Borrow(slot.kind)),
      single(IsList(slot.kind) ? nullptr : static_cast<VKEP_EventPropertyString*>(&value)),
      kept(owner.Kept(slot)) {
  // The idle value's text keeps its room from loan to loan, so a loan seldom allocates.
  if (single) single->m_text.assign(kept);
  else value.SetText(std::wstring(kept));
}

EventPropertiesCollection::Lent::~Lent() { GiveBack(value); }

std::shared_ptr<VKEP_EventProperty> EventPropertiesCollection::MadeFrom(const Slot& slot) const {
  if (IsList(slot.kind)) return VKEP_EventProperty::CreateEventProperty(slot.kind, std::wstring(Kept(slot)));
  std::shared_ptr<VKEP_EventPropertyString> made = VKEP_EventProperty::CreateSingleValue(slot.kind);
  made->m_type = slot.kind;
  made->m_text = Kept(slot);
  return made;
}

const EventPropertiesCollection::Entry& EventPropertiesCollection::HandedOut(const Slot& slot) const {
  if (!slot.entry.second) {
    slot.entry.second = MadeFrom(slot);
    m_leftOver += slot.length;
  }
  return slot.entry;
}

std::wstring_view EventPropertiesCollection::Returned(std::wstring_view view, const Lent& lent) {
  if (!lent.single) return view;  // a list's views are made in the caller's scratch text
  const std::wstring& lentText = lent.single->m_text;
  const std::less_equal<const wchar_t*> notAfter;
  if (!notAfter(lentText.data(), view.data()) || !notAfter(view.data(), lentText.data() + lentText.size())) return view;
  return lent.kept.substr(static_cast<size_t>(view.data() - lentText.data()), view.size());
}

void EventPropertiesCollection::Keep(Slot& slot, std::wstring_view text) {
  if (text.size() <= slot.length) {
    std::copy(text.begin(), text.end(), m_texts.begin() + slot.offset);
    m_leftOver += slot.length - text.size();
  } else if (slot.offset + slot.length == m_texts.size()) {
    m_texts.resize(slot.offset);
    m_texts.append(text);
  } else {
    m_leftOver += slot.length;
    slot.offset = static_cast<uint32_t>(m_texts.size());
    m_texts.append(text);
  }
  slot.length = static_cast<uint32_t>(text.size());
  if (m_leftOver > m_texts.size() / 2) Tidy();
}

void EventPropertiesCollection::Forget(Slot& slot) {
  if (!slot.entry.second) m_leftOver += slot.length;
  slot.offset = slot.length = 0;
}

void EventPropertiesCollection::Tidy() {
  std::wstring texts;
  texts.reserve(m_texts.size() - m_leftOver);
  for (Slot& slot : m_slots) {
    if (slot.entry.second) {
      slot.offset = slot.length = 0;
      continue;
    }
    const size_t offset = texts.size();
    texts.append(Kept(slot));
    slot.offset = static_cast<uint32_t>(offset);
  }
  m_texts = std::move(texts);
  m_leftOver = 0;
}

EventPropertiesCollection::EventPropertiesCollection(const EventPropertiesCollection& other) { *this = other; }

EventPropertiesCollection::EventPropertiesCollection(EventPropertiesCollection&& other) noexcept
    : m_slots(std::move(other.m_slots)), m_texts(std::move(other.m_texts)), m_leftOver(other.m_leftOver) {
  other.m_slots.clear();
  other.m_texts.clear();
  other.m_leftOver = 0;
}

EventPropertiesCollection& EventPropertiesCollection::operator=(const EventPropertiesCollection& other) {
  if (this == &other) return *this;
  m_slots.clear();
  m_slots.reserve(other.m_slots.size());
  m_texts.clear();
  m_leftOver = 0;
  for (const Slot& slot : other.m_slots) {
    if (slot.entry.second) {
      m_slots.push_back(Slot{{slot.entry.first, slot.entry.second->Clone()}, slot.kind, 0, 0});
      continue;
    }
    m_slots.push_back(Slot{{slot.entry.first, nullptr}, slot.kind, static_cast<uint32_t>(m_texts.size()), slot.length});
    m_texts.append(other.Kept(slot));
  }
  return *this;
}

EventPropertiesCollection::Slots::iterator EventPropertiesCollection::Position(KcxTypes::EVENT_PROPERTY property) {
  return std::lower_bound(m_slots.begin(), m_slots.end(), property,
                          [](const Slot& slot, KcxTypes::EVENT_PROPERTY p) { return slot.entry.first < p; });
}

EventPropertiesCollection::Slots::const_iterator EventPropertiesCollection::Position(
    KcxTypes::EVENT_PROPERTY property) const {
  return const_cast<EventPropertiesCollection*>(this)->Position(property);
}

void EventPropertiesCollection::AddProperty(KcxTypes::EVENT_PROPERTY property,
                                            std::shared_ptr<VKEP_EventProperty> value) {
  auto position = Position(property);
  if (position == m_slots.end() || position->entry.first != property)
    position = m_slots.insert(position, Slot{{property, nullptr}, {}, 0, 0});
  Forget(*position);
  position->entry.second = std::move(value);
}

bool EventPropertiesCollection::FindProperty(KcxTypes::EVENT_PROPERTY property,
                                             std::shared_ptr<VKEP_EventProperty>& value) const {
  auto found = Position(property);
  if (found == m_slots.end() || found->entry.first != property) return false;
  value = HandedOut(*found).second;
  return true;
}

bool EventPropertiesCollection::HaveProperty(KcxTypes::EVENT_PROPERTY property) const {
  auto found = Position(property);
  return found != m_slots.end() && found->entry.first == property;
}

std::wstring EventPropertiesCollection::Get(KcxTypes::EVENT_PROPERTY property) const {
  return ReadValue(property, [](const VKEP_EventProperty* value) { return value ? value->GetDisplayText() : std::wstring(); });
}

std::wstring_view EventPropertiesCollection::TextView(KcxTypes::EVENT_PROPERTY property, std::wstring& scratch) const {
  auto found = Position(property);
  if (found == m_slots.end() || found->entry.first != property) return {};
  if (found->entry.second) return found->entry.second->TextView(scratch);
  const Lent lent(*this, *found);
  return Returned(lent.value.TextView(scratch), lent);
}

std::wstring_view EventPropertiesCollection::DisplayTextView(KcxTypes::EVENT_PROPERTY property,
                                                             std::wstring& scratch) const {
  auto found = Position(property);
  if (found == m_slots.end() || found->entry.first != property) return {};
  if (found->entry.second) return found->entry.second->DisplayTextView(scratch);
  const Lent lent(*this, *found);
  return Returned(lent.value.DisplayTextView(scratch), lent);
}

EventPropertiesCollection::Slot& EventPropertiesCollection::SlotToSet(KcxTypes::EVENT_PROPERTY property) {
  auto position = Position(property);
  if (position != m_slots.end() && position->entry.first == property) return *position;
  return *m_slots.insert(position, Slot{{property, nullptr}, RequestConformance()->Type(property), 0, 0});
}

bool EventPropertiesCollection::Set(KcxTypes::EVENT_PROPERTY property, const std::wstring& text) {
  Slot& slot = SlotToSet(property);
  if (slot.entry.second) return slot.entry.second->SetText(text);
  // A list takes any text whole, one value per non-empty line: the text alone says what it holds.
  if (IsList(slot.kind)) {
    Keep(slot, text);
    return true;
  }
  // Taken through a copy that trades its room with the lent value's text, which SetText would copy
  // once more on the way out: a text set takes no allocation once these strings have grown.
  thread_local std::wstring copy;
  copy.assign(text);
  const Lent lent(*this, slot);
  if (!lent.single->TakeText(std::move(copy))) return false;
  Keep(slot, lent.single->m_text);
  return true;
}

bool EventPropertiesCollection::Set(KcxTypes::EVENT_PROPERTY property, std::wstring&& text) {
  Slot& slot = SlotToSet(property);
  if (slot.entry.second) return slot.entry.second->TakeText(std::move(text));
  // A kept text is copied into the block either way; the caller's string keeps its room for its next use.
  return Set(property, static_cast<const std::wstring&>(text));
}

void EventPropertiesCollection::RemoveProperty(KcxTypes::EVENT_PROPERTY property) {
  auto found = Position(property);
  if (found == m_slots.end() || found->entry.first != property) return;
  Forget(*found);
  m_slots.erase(found);
  if (m_slots.empty()) {
    m_texts.clear();
    m_leftOver = 0;
  }
}

bool EventPropertiesCollection::Empty() const {
  return std::all_of(m_slots.begin(), m_slots.end(), [this](const Slot& slot) {
    if (slot.entry.second) return slot.entry.second->IsEmpty();
    const Lent lent(*this, slot);
    return lent.value.IsEmpty();
  });
}

template <class Archive>
void EventPropertiesCollection::save(Archive& archive, std::uint32_t) const {
  archive(cereal::make_size_tag(static_cast<cereal::size_type>(m_slots.size())));
  // A kept text is written as the value object it stands for. cereal knows a polymorphic value by its
  // address alone and keeps none alive, so the made objects live until every entry is written: a freed
  // one's address taken by the next would be written as a repeat of the first.
  std::vector<std::shared_ptr<VKEP_EventProperty>> made;
  made.reserve(m_slots.size());
  for (const Slot& slot : m_slots) {
    archive(static_cast<std::int32_t>(slot.entry.first));
    if (!slot.entry.second) made.push_back(MadeFrom(slot));
    archive(slot.entry.second ? slot.entry.second : made.back());
  }
}

template <class Archive>
void EventPropertiesCollection::load(Archive& archive, std::uint32_t) {
  cereal::size_type count = 0;
  archive(cereal::make_size_tag(count));
  m_slots.clear();
  m_texts.clear();
  m_leftOver = 0;
  // Entries come in any order; the stable sort keeps a repeated property's first value in front for
  // unique. Runs on a fault too, so the entries read before it are left in order.
  struct Ordered {
    Slots& slots;
    ~Ordered() {
      std::stable_sort(slots.begin(), slots.end(),
                       [](const Slot& a, const Slot& b) { return a.entry.first < b.entry.first; });
      slots.erase(std::unique(slots.begin(), slots.end(),
                              [](const Slot& a, const Slot& b) { return a.entry.first == b.entry.first; }),
                  slots.end());
    }
  } ordered{m_slots};
  ArchivedValues seen;
  // Bounded by the body: every entry takes at least eight bytes, and a short read throws.
  for (cereal::size_type i = 0; i < count; ++i) {
    std::int32_t property = 0;
    archive(property);
    std::shared_ptr<VKEP_EventProperty> value = LoadArchivedValue(archive, seen);
    if (value) m_slots.push_back(Slot{{static_cast<KcxTypes::EVENT_PROPERTY>(property), std::move(value)}, {}, 0, 0});
  }
}

template void EventPropertiesCollection::save(cereal::BinaryOutputArchive&, std::uint32_t) const;
template void EventPropertiesCollection::load(cereal::BinaryInputArchive&, std::uint32_t);
