// CGLegend: its undo record, with its entries, caps, frame and rectangle inside.
#include <cstdint>

#include "core/engine/legend.h"
#include "core/engine/nested_record_private.h"
#include "core/foundations/journal_guard.h"

bool CGLegend::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    journal()->getOutputArchive()(static_cast<uint32_t>(m_Items.Length()));
    for (int32_t i = 0; i < m_Items.Length(); ++i)
      if (!m_Items[i].jwrite(*this, op)) return false;
    if (!m_LeftCap.jwrite(*this, op) || !m_RightCap.jwrite(*this, op)) return false;
    return nested_record::Write(*this, m_Frame, op) && BINDING_OBJ::jwrite(*this, op);
  });
  return written && endWrite();
}

bool CGLegend::jread(JOURNAL_OPERATIONS& op) {
  const bool read = JournalGuarded(*this, [&] {
    uint32_t count = 0;
    journal()->getInputArchive()(count);
    // Every item holds a whole text record: a count the record cannot hold is damage, found before
    // anything is made for it.
    if (static_cast<int64_t>(count) * kJournalHeadBytes > recordLength_) return false;
    // The record replaces the items and caps, which change only once it has read whole.
    ARRAY<CGLegendItem> items(4);
    for (uint32_t i = 0; i < count; ++i) {
      CGLegendItem item;
      if (!item.jread(*this, op)) return false;
      items.Insert(item);
    }
    CGLegendItem leftCap, rightCap;
    if (!leftCap.jread(*this, op) || !rightCap.jread(*this, op)) return false;
    if (!nested_record::Read(*this, m_Frame)) return false;
    if (!BINDING_OBJ::jread(*this, op)) return false;
    m_Items = items;
    m_LeftCap = leftCap;
    m_RightCap = rightCap;
    return true;
  });
  return read && endRead();
}
