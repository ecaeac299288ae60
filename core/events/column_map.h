// One column of the event grid and the event reports: property, kind, title, place, width, flags, sort.
#pragma once

#include <climits>
#include <cstdint>
#include <string>

#include "core/events/event_property.h"
#include "core/events/event_property_names.h"

// A plain value; no setter checks its value and the flags do not follow the kind (callers take the
// multiline flag from ColumnTypes::IsMultiline). Setters that return give back the value they got.
class ColumnMap {
 public:
  using SUBTYPE = VKEP_EventProperty::SUBTYPE;
  using CompareFunction = int (*)(const void*, const void*);

  KcxTypes::EVENT_PROPERTY GetColumnID() const { return m_columnId; }
  int SetColumnID(int id);
  SUBTYPE GetColumnType() const { return m_columnType; }
  void SetColumnType(SUBTYPE type) { m_columnType = type; }
  std::wstring GetTitle() const { return m_title; }
  void SetTitle(const std::wstring& title) { m_title = title; }
  int GetColNum() const { return m_colNum; }
  int SetColNum(int number) { return m_colNum = number; }
  bool SortFirst() const { return m_sortFirst; }
  bool SetSortFirst(bool on) { return m_sortFirst = on; }
  float WidthPercentage() const { return m_widthPercentage; }  // a share: 0.1 is a tenth
  float SetWidthPercentage(float share) { return m_widthPercentage = share; }
  float Width() const { return m_width; }
  float SetWidth(float width) { return m_width = width; }
  bool Sizable() const { return m_sizable; }
  bool SetSizable(bool on) { return m_sizable = on; }
  bool Movable() const { return m_movable; }
  bool SetMovable(bool on) { return m_movable = on; }
  bool Visible() const { return m_visible; }
  bool SetVisible(bool on) { return m_visible = on; }
  bool PresentInReport() const { return m_presentInReport; }
  bool SetPresentInReport(bool on) { return m_presentInReport = on; }
  bool Multiline() const { return m_multiline; }
  bool SetMultiline(bool on) { return m_multiline = on; }
  int SortMode() const { return m_sortMode; }
  int SetSortMode(int mode) { return m_sortMode = mode; }
  // The column's sort comparison, set by the grid; read or replaced through the reference.
  CompareFunction& Comparator() { return m_comparator; }

  bool IsCustomColumn() const { return m_columnId >= KcxTypes::EP_CUSTOM; }

 private:
  friend class cereal::access;
  // Body in stored order: id, kind, title, column number, sort first, width share, width, sizable,
  // movable, visible, in report, multiline, sort mode, comparator (8 bytes). The comparator is an
  // address inside the running program, so loading takes it back only when this process saved it.
  template <class Archive>
  void save(Archive& archive, std::uint32_t version) const;
  template <class Archive>
  void load(Archive& archive, std::uint32_t version);

  KcxTypes::EVENT_PROPERTY m_columnId = KcxTypes::EP_MAX_VISIBLE;
  SUBTYPE m_columnType = VKEP_EventProperty::ST_TEXT;
  std::wstring m_title;
  std::int32_t m_colNum = INT32_MIN;
  bool m_sortFirst = false;
  float m_widthPercentage = 0.1f;
  float m_width = 0.0f;
  bool m_sizable = true;
  bool m_movable = true;
  bool m_visible = true;
  bool m_presentInReport = true;
  bool m_multiline = false;
  CompareFunction m_comparator = nullptr;
  std::int32_t m_sortMode = 1;
};
