// Which event properties the information pop-up shows after its fixed ones, in which order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/events/event_property_names.h"

namespace cereal {
class access;
}

class CInfoPopupColumnsCollection {
 public:
  class InfoPopupColumn {
   public:
    InfoPopupColumn() = default;
    InfoPopupColumn(KcxTypes::EVENT_PROPERTY property, bool shown) : m_property(property), m_shown(shown) {}

    KcxTypes::EVENT_PROPERTY GetProperty() const { return m_property; }
    bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }

   private:
    friend class cereal::access;
    // Body: the property (i32), then the flag (one byte, 0 or 1).
    template <class Archive>
    void save(Archive& archive, std::uint32_t version) const;
    template <class Archive>
    void load(Archive& archive, std::uint32_t version);

    KcxTypes::EVENT_PROPERTY m_property = KcxTypes::EP_MAX_VISIBLE;
    bool m_shown = false;
  };

  CInfoPopupColumnsCollection();  // the defaults
  CInfoPopupColumnsCollection(const CInfoPopupColumnsCollection&) = default;
  CInfoPopupColumnsCollection(CInfoPopupColumnsCollection&&) noexcept = default;
  CInfoPopupColumnsCollection& operator=(const CInfoPopupColumnsCollection&) = default;
  virtual ~CInfoPopupColumnsCollection() = default;

  // Different in count, or in property or flag at some position.
  bool operator!=(const CInfoPopupColumnsCollection& other) const;

  // Notes and Sources shown, Category and Place not.
  void SetDefaultColumns();
  void Clear();
  // Appends unless the property is there already (then its flag stays as it is).
  void AddColumn(KcxTypes::EVENT_PROPERTY property, bool shown);
  void RemoveColumn(KcxTypes::EVENT_PROPERTY property);
  // These three ignore indices that are not below the count.
  void SetShown(size_t index, bool shown);
  void ToggleShown(size_t index);
  void SwapColumns(size_t first, size_t second);

  // The fixed columns (name, start date and time, end date and time), then every shown entry in order.
  void GetShownColumns(std::vector<KcxTypes::EVENT_PROPERTY>& columns) const;

  size_t GetCount() const { return m_columns.size(); }
  const InfoPopupColumn& GetAt(size_t index) const { return m_columns.at(index); }

 private:
  friend class cereal::access;
  // Body: a u64 entry count, then each entry.
  template <class Archive>
  void save(Archive& archive, std::uint32_t version) const;
  template <class Archive>
  void load(Archive& archive, std::uint32_t version);

  std::vector<InfoPopupColumn> m_columns;
};
