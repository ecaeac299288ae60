// The typed values of one event, keyed by property number, and their archive form.
#pragma once

#include <cereal/types/polymorphic.hpp>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/events/event_property.h"
#include "core/events/event_property_names.h"

// Owns its values; copies clone every value, so two collections never share one. A value that was only
// set from texts is kept as its kind and text alone (a list as the last text set, which it reads line
// by line), the texts of all such values lying in one block, and the value object is made when the
// value is first handed out (FindProperty or the iteration); from then on the object is the value,
// shared with the caller. An import sets millions of values and hands out almost none. The entries lie
// in ascending property order and the kept texts in the same order after them, all in one block: an
// event holds a handful, sorts read them for every event in the list, and a list of a million events
// takes one allocation per event for its values. Kept texts take two bytes a character; a text with a
// character beyond that is held as its value object.
class EventPropertiesCollection {
 public:
  using Entry = std::pair<KcxTypes::EVENT_PROPERTY, std::shared_ptr<VKEP_EventProperty>>;

 private:
  struct Slot {
    mutable Entry entry;                 // the property, and the value object once made (else null)
    VKEP_EventProperty::SUBTYPE kind{};  // a kept text's kind
    // Where a kept text ends among the texts: it starts where the slot before ends (0 for the first),
    // so it is empty once the value object is made. Ends rather than lengths, so that finding a text
    // takes no walk over the slots before it.
    mutable uint32_t end = 0;
  };
  // Where the entries and the texts lie: a head, then the slots, then the texts.
  struct Block;

 public:
  // Walks the entries in ascending property order; reading one hands its value out.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = const Entry*;
    using reference = const Entry&;

    const_iterator() = default;
    reference operator*() const { return m_owner->HandedOut(*m_at); }
    pointer operator->() const { return &m_owner->HandedOut(*m_at); }
    const_iterator& operator++() {
      ++m_at;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++m_at;
      return before;
    }
    bool operator==(const const_iterator& other) const { return m_at == other.m_at; }
    bool operator!=(const const_iterator& other) const { return m_at != other.m_at; }

   private:
    friend class EventPropertiesCollection;
    const_iterator(const EventPropertiesCollection* owner, const Slot* at) : m_owner(owner), m_at(at) {}
    const EventPropertiesCollection* m_owner = nullptr;
    const Slot* m_at = nullptr;
  };

  EventPropertiesCollection() = default;
  EventPropertiesCollection(const EventPropertiesCollection& other);
  EventPropertiesCollection(EventPropertiesCollection&& other) noexcept;  // the source is left empty
  EventPropertiesCollection& operator=(const EventPropertiesCollection& other);
  ~EventPropertiesCollection();

  // Stores the pointer itself (not a clone), replacing any value held under the key. Never null.
  void AddProperty(KcxTypes::EVENT_PROPERTY property, std::shared_ptr<VKEP_EventProperty> value);
  // True and the shared value when one is held; otherwise false and the pointer unchanged.
  bool FindProperty(KcxTypes::EVENT_PROPERTY property, std::shared_ptr<VKEP_EventProperty>& value) const;
  bool HaveProperty(KcxTypes::EVENT_PROPERTY property) const;
  // Calls `read` with the held value, or with null when there is none, without handing the value out:
  // `read` must keep neither the pointer nor a view into the value past the call.
  template <class Read>
  decltype(auto) ReadValue(KcxTypes::EVENT_PROPERTY property, Read&& read) const {
    const auto found = Position(property);
    if (found == SlotsEnd() || found->entry.first != property) return read(static_cast<const VKEP_EventProperty*>(nullptr));
    if (found->entry.second) return read(static_cast<const VKEP_EventProperty*>(found->entry.second.get()));
    const Lent lent(*this, *found);
    return read(static_cast<const VKEP_EventProperty*>(&lent.value));
  }
  // The held value's display text; empty when there is none.
  std::wstring Get(KcxTypes::EVENT_PROPERTY property) const;
  // The held value's stored or display text without a copy where it can (VKEP_EventProperty's views);
  // empty when there is none. A view lasts until the collection or `scratch` changes.
  std::wstring_view TextView(KcxTypes::EVENT_PROPERTY property, std::wstring& scratch) const;
  std::wstring_view DisplayTextView(KcxTypes::EVENT_PROPERTY property, std::wstring& scratch) const;
  // The held value's SetText. Without one, an empty value of the column's kind is stored first, so a
  // refused text still leaves an empty value of the right kind behind.
  bool Set(KcxTypes::EVENT_PROPERTY property, const std::wstring& text);
  // The same, taking the text's characters where the value keeps them as they are.
  bool Set(KcxTypes::EVENT_PROPERTY property, std::wstring&& text);
  // Set for a date text the caller has checked already as a date value checks it (`accepted`): the text
  // is not read again. A value object held already checks it itself.
  bool SetCheckedDate(KcxTypes::EVENT_PROPERTY property, const std::wstring& text, bool accepted);
  // Room for this many values more, and for this many characters of their texts, so that filling an
  // event's columns takes one block.
  void Reserve(size_t more, size_t characters = 0);
  // Gives back the room no value uses, so that a filled event keeps none.
  void ShrinkToFit();
  void RemoveProperty(KcxTypes::EVENT_PROPERTY property);
  // True when every held value is empty, and for no values at all.
  bool Empty() const;

  const_iterator begin() const { return const_iterator(this, SlotsBegin()); }
  const_iterator end() const { return const_iterator(this, SlotsEnd()); }

 private:
  friend class cereal::access;
  // Body: a u64 entry count, then per entry the property (i32) and the value as a polymorphic pointer.
  // Loading empties the collection first; a property read twice keeps its first value. Archive faults
  // throw cereal::Exception and may leave the entries read before the fault.
  template <class Archive>
  void save(Archive& archive, std::uint32_t version) const;
  template <class Archive>
  void load(Archive& archive, std::uint32_t version);

  // A kept text in a value of its kind for as long as this lives, so that the value classes check,
  // show and normalise it as they would their own. Changes to the value are not kept.
  struct Lent {
    Lent(const EventPropertiesCollection& owner, const Slot& slot);
    ~Lent();
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;
    VKEP_EventProperty& value;
    VKEP_EventPropertyString* single;  // the value when it holds a single text, else null
  };
  // Where the slot's kept text starts among the texts, and its characters.
  size_t Start(const Slot& slot) const;
  size_t Length(const Slot& slot) const;
  // The slot's text and those after it moved by delta characters.
  void Shift(const Slot& slot, int64_t delta) const;
  std::u16string_view Kept(const Slot& slot) const;
  // The slot's value object, made from its kept text when there is none yet.
  const Entry& HandedOut(const Slot& slot) const;
  // A new value object of the slot's kind standing for its kept text.
  std::shared_ptr<VKEP_EventProperty> MadeFrom(const Slot& slot) const;
  // A value object of the kind standing for the text, kept as it is.
  static std::shared_ptr<VKEP_EventProperty> MadeOf(VKEP_EventProperty::SUBTYPE kind, std::wstring&& text);
  // A view into the lent value's text, copied into `scratch`: the lent value serves the next loan.
  static std::wstring_view Returned(std::wstring_view view, const Lent& lent, std::wstring& scratch);
  // The slot at the index keeps this text from now on, or a value object made of it when the text has a
  // character that two bytes do not hold.
  void Keep(size_t index, std::wstring_view text);
  // The slot's text leaves the block, whose later texts move up; the block itself stays where it is.
  void DropText(const Slot& slot) const;

  Slot* SlotsBegin() const;
  Slot* SlotsEnd() const;
  size_t SlotCount() const;
  // The entry of the property, or where it would go.
  Slot* Position(KcxTypes::EVENT_PROPERTY property) const;
  // Room for this many slots and characters in all, exactly when `exact`, else with room to spare.
  void MakeRoom(size_t slots, size_t characters, bool exact);
  // A slot for the property at that place, with no value and no text.
  Slot& InsertSlot(Slot* at, KcxTypes::EVENT_PROPERTY property, VKEP_EventProperty::SUBTYPE kind);
  // The index of the property's slot, made empty of the column's kind first when there is none.
  size_t SlotToSet(KcxTypes::EVENT_PROPERTY property);
  // Set for the slot at the index.
  bool SetAt(size_t index, const std::wstring& text);
  void Clear();

  Block* m_block = nullptr;  // null while no value is held
};

// Keeps the value classes' polymorphic registrations in every program that uses this header.
CEREAL_FORCE_DYNAMIC_INIT(chartcore_event_properties)
