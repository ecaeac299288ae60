// The chart's undo record, its sub-objects' records and its dirty state.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/engine/chart_view.h"
#include "core/engine/graphic_evs.h"
#include "core/engine/report_engine.h"
#include "core/events/event.h"
#include "core/events/event_array.h"
#include "core/foundations/journal_guard.h"

// Record body, after the head (the chart's own type code):
//   i32 unique id of the owning view (-1 without one), so that undo finds the chart the record was
//   written for whichever chart is current by then; 4 x f64 chart rectangle, 4 x f64 outer margin, 4 x f64 previous title rectangle, each top, left,
//   bottom, right; 19 bytes requested start date, 19 bytes requested end date (packed tagBIGDATETIME);
//   u8 user start date, u8 user end date; u8 manual time increments, u32 requested coarsest and u32
//   requested finest precision; u8 border present [u8 border]; u8 grid lines present
//   [u8 grid lines]; u32 number of events, then each event's graphic event record in array order;
//   u8 background present [record 40]; u8 pictures present [record 46]; u8 annotations present
//   [record 47]; u8 title present [record 51]; u8 footer present [record 52]; u8 legend present
//   [record 32]; u8 axes present [second axis record 36, axis record 36].
// A sub-object is present when it is dirty; the graphic events are always there. The event count lets a
// record written over another set of events be refused instead of read into the wrong graphic events.

namespace {

template <typename Value>
bool Put(const Value& value) {
  return cKCXobject::journal()->Write(&value, sizeof value, 1) == 1;
}

template <typename Value>
bool Take(Value& value) {
  return cKCXobject::journal()->Read(&value, sizeof value, 1) == 1;
}

bool PutRect(const CTRect<double>& rect) {
  return Put(rect.top) && Put(rect.left) && Put(rect.bottom) && Put(rect.right);
}

bool TakeRect(CTRect<double>& rect) {
  return Take(rect.top) && Take(rect.left) && Take(rect.bottom) && Take(rect.right);
}

bool PutFlag(const std::optional<bool>& flag) {
  if (!Put(uint8_t{flag.has_value()})) return false;
  return !flag || Put(uint8_t{*flag});
}

bool TakeFlag(std::optional<bool>& flag) {
  uint8_t present = 0, value = 0;
  if (!Take(present)) return false;
  if (!present) {
    flag.reset();
    return true;
  }
  if (!Take(value)) return false;
  flag = value != 0;
  return true;
}

// A sub-object's complete record nested in its owner's, under the owner's transaction.
bool WriteNested(const cKCXobject& owner, cKCXobject& part, JOURNAL_OPERATIONS op) {
  part.setJournal(owner.getJournal());
  return part.jwrite(op);
}

// The nested record's head, then its body read with op.
bool ReadNested(cKCXobject& part, JOURNAL_OPERATIONS op) {
  JOURNAL_OPERATIONS stored;
  uint16_t type = 0;
  return part.startRead(stored, type) && part.jread(op);
}

// The values of items the chart takes only once the record has proved to be its own.
struct ChartFields {
  int32_t ownerId = -1;
  CTRect<double> chartRect, outerMargin, prevTitleRect;
  tagBIGDATETIME reqStartDate, reqEndDate;
  uint8_t userStartDate = 0, userEndDate = 0, manualIncrements = 0;
  uint32_t minPrecision = 0, maxPrecision = 0;
  std::optional<bool> border, gridlines;

  bool Read() {
    return Take(ownerId) && TakeRect(chartRect) && TakeRect(outerMargin) && TakeRect(prevTitleRect) &&
           Take(reqStartDate) && Take(reqEndDate) && Take(userStartDate) && Take(userEndDate) &&
           Take(manualIncrements) && Take(minPrecision) && Take(maxPrecision) && TakeFlag(border) &&
           TakeFlag(gridlines);
  }
};

}  // namespace

bool CReportEngine::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    if (!(Put(JournalOwnerId()) && PutRect(m_ChartRect) && PutRect(m_OuterMargin) && PutRect(m_PrevTitleRect) &&
          Put(m_ReqStartDate) && Put(m_ReqEndDate) && Put(uint8_t{m_bUserStartDate}) &&
          Put(uint8_t{m_bUserEndDate}) && Put(uint8_t{m_bManualTimeIncrements}) &&
          Put(static_cast<uint32_t>(m_nReqMinPrecision)) && Put(static_cast<uint32_t>(m_nReqMaxPrecision)) &&
          PutFlag(m_Border) && PutFlag(m_Gridlines) && graphicEvs_jwrite(op)))
      return false;
    const struct {
      bool present;
      bool (CReportEngine::*write)(JOURNAL_OPERATIONS);
    } parts[] = {
        {m_Background.IsDirty(), &CReportEngine::background_jwrite},
        {m_Images.IsAnyDirty(), &CReportEngine::image_jwrite},
        {m_Annotations.IsAnyDirty(), &CReportEngine::annotation_jwrite},
        {m_Title.IsAnyDirty(), &CReportEngine::title_jwrite},
        {m_Footer.IsAnyDirty(), &CReportEngine::footer_jwrite},
        {m_Legend.IsDirty(), &CReportEngine::legend_jwrite},
        {m_Axis.IsDirty() || m_SecondAxis.IsDirty(), &CReportEngine::axis_jwrite},
    };
    for (const auto& part : parts) {
      if (!Put(uint8_t{part.present})) return false;
      if (part.present && !(this->*part.write)(op)) return false;
    }
    return true;
  });
  return written && endWrite();
}

bool CReportEngine::jread(JOURNAL_OPERATIONS& op) {
  const bool read = JournalGuarded(*this, [&] {
    ChartFields fields;
    if (!fields.Read() || !graphicEvs_jread(op)) return false;
    m_ChartRect = fields.chartRect;
    m_OuterMargin = fields.outerMargin;
    m_PrevTitleRect = fields.prevTitleRect;
    m_ReqStartDate = fields.reqStartDate;
    m_ReqEndDate = fields.reqEndDate;
    m_bUserStartDate = fields.userStartDate != 0;
    m_bUserEndDate = fields.userEndDate != 0;
    m_bManualTimeIncrements = fields.manualIncrements != 0;
    m_nReqMinPrecision = fields.minPrecision;
    m_nReqMaxPrecision = fields.maxPrecision;
    m_Border = fields.border;
    m_Gridlines = fields.gridlines;
    // Nested sub-objects keep the identity their own heads carry.
    cKCXobject* parts[] = {&m_Background, &m_Images, &m_Annotations, &m_Title, &m_Footer, &m_Legend};
    for (cKCXobject* part : parts) {
      uint8_t present = 0;
      if (!Take(present)) return false;
      if (present && !ReadNested(*part, op)) return false;
    }
    uint8_t axes = 0;
    return Take(axes) && (!axes || axis_jread(op));
  });
  return read && endRead();
}

int32_t CReportEngine::JournalOwnerId() const {
  return m_pChartView ? static_cast<int32_t>(m_pChartView->GetUniqueId()) : -1;
}

bool CReportEngine::graphicEvs_jwrite(JOURNAL_OPERATIONS op) {
  const int32_t count = static_cast<int32_t>(GevLength());
  if (!Put(static_cast<uint32_t>(count))) return false;
  for (int32_t i = 0; i < count; ++i) {
    CGBaseEvent* event = FindGraphicEvent((*m_pEventArray)[i]);
    if (!event || !WriteNested(*this, *event, op)) return false;
  }
  return true;
}

// Each graphic event takes the operation its own head carries.
bool CReportEngine::graphicEvs_jread(JOURNAL_OPERATIONS&) {
  uint32_t count = 0;
  if (!Take(count) || count != static_cast<uint32_t>(GevLength())) return false;
  for (uint32_t i = 0; i < count; ++i) {
    CGBaseEvent* event = FindGraphicEvent((*m_pEventArray)[static_cast<int32_t>(i)]);
    if (!event) return false;
    JOURNAL_OPERATIONS stored;
    uint16_t type = 0;
    if (!event->startRead(stored, type) || !event->jread(stored)) return false;
  }
  return true;
}

bool CReportEngine::background_jwrite(JOURNAL_OPERATIONS op) { return WriteNested(*this, m_Background, op); }
bool CReportEngine::image_jwrite(JOURNAL_OPERATIONS op) { return WriteNested(*this, m_Images, op); }
bool CReportEngine::annotation_jwrite(JOURNAL_OPERATIONS op) { return WriteNested(*this, m_Annotations, op); }
bool CReportEngine::title_jwrite(JOURNAL_OPERATIONS op) { return WriteNested(*this, m_Title, op); }
bool CReportEngine::footer_jwrite(JOURNAL_OPERATIONS op) { return WriteNested(*this, m_Footer, op); }
bool CReportEngine::legend_jwrite(JOURNAL_OPERATIONS op) { return WriteNested(*this, m_Legend, op); }

bool CReportEngine::axis_jwrite(JOURNAL_OPERATIONS op) {
  return WriteNested(*this, m_SecondAxis, op) && WriteNested(*this, m_Axis, op);
}

bool CReportEngine::axis_jread(JOURNAL_OPERATIONS& op) { return ReadNested(m_SecondAxis, op) && ReadNested(m_Axis, op); }

// The record the chart has taken over (or a copy of its state) goes on to the sub-object, which reads
// its body.
bool CReportEngine::ReadPartBody(cKCXobject& part, JOURNAL_OPERATIONS& op, bool copy) {
  transferOrCopyStateTo(part, copy);
  return part.jread(op);
}

bool CReportEngine::background_jread(JOURNAL_OPERATIONS& op, bool copy) { return ReadPartBody(m_Background, op, copy); }
bool CReportEngine::image_jread(JOURNAL_OPERATIONS& op, bool copy) { return ReadPartBody(m_Images, op, copy); }
bool CReportEngine::annotation_jread(JOURNAL_OPERATIONS& op, bool copy) { return ReadPartBody(m_Annotations, op, copy); }
bool CReportEngine::title_jread(JOURNAL_OPERATIONS& op, bool copy) { return ReadPartBody(m_Title, op, copy); }
bool CReportEngine::footer_jread(JOURNAL_OPERATIONS& op, bool copy) { return ReadPartBody(m_Footer, op, copy); }
bool CReportEngine::legend_jread(JOURNAL_OPERATIONS& op, bool copy) { return ReadPartBody(m_Legend, op, copy); }

void CReportEngine::transferOrCopyStateTo(cKCXobject& target, bool copy) {
  if (copy)
    target.copy(*this, COPY_READ_WRITE_STATE);
  else
    target.transfer(*this);
}

void CReportEngine::SetAllDirty() {
  NotePlacementChange();
  SetDirty(true);
  SetPartsDirty(true);
}

void CReportEngine::ClearDirty() { SetPartsDirty(false); }

// Everything SetAllDirty marks but the chart itself.
void CReportEngine::SetPartsDirty(bool dirty) {
  for (int32_t i = 0; i < m_Images.Length(); ++i) m_Images[i].SetDirty(dirty);
  for (int32_t i = 0; i < m_Annotations.Length(); ++i) m_Annotations[i].SetDirty(dirty);
  if (m_nReportType == KcxTypes::KCX_TIMELINE || m_nReportType == KcxTypes::KCX_FLAGCHART) SetGraphicEventsDirty(dirty);
  m_Title.SetDirty(dirty);
  m_Footer.SetDirty(dirty);
  m_Legend.SetDirty(dirty);
  m_Axis.SetDirty(dirty);
  m_Theme.SetDirty(dirty);
  m_Background.SetDirty(dirty);
}

// An event without a graphic event of the chart's kind in its view has nothing to mark.
void CReportEngine::SetGraphicEventsDirty(bool dirty) {
  ARRAY<CGBaseEvent*> events;
  GetAllGraphicEvents(&events);
  for (int32_t i = 0; i < events.Length(); ++i) events[i]->SetDirty(dirty);
}

bool CReportEngine::IsAnyDirty() const {
  return IsDirty() || m_Title.IsAnyDirty() || m_Footer.IsAnyDirty() || m_Legend.IsDirty() || m_Axis.IsDirty() ||
         m_Theme.IsDirty() || m_Background.IsDirty() || m_Images.IsAnyDirty() || m_Annotations.IsAnyDirty();
}

void CReportEngine::DirtyAllChartObjects(bool dirty) {
  ARRAY<CChartObject*> objects;
  GetChartObjects(objects);
  for (int32_t i = 0; i < objects.Length(); ++i) DirtyChartObject(dirty, objects[i]);
}

void CReportEngine::DirtyChartObject(bool dirty, CChartObject* object) {
  if (!object || object->GetType() < CO_FLAG_EVENT || object->GetType() > CO_BACKGROUND) return;
  // Every kind carries its journaled part beside its chart-object part.
  if (auto* journaled = dynamic_cast<cKCXobject*>(object)) journaled->SetDirty(dirty);
}

void CReportEngine::SetAxisDirty(bool dirty) {
  m_Axis.SetDirty(dirty);
  m_Legend.SetDirty(dirty);
  for (int32_t i = 0; i < m_Images.Length(); ++i) m_Images[i].SetDirty(dirty);
  for (int32_t i = 0; i < m_Annotations.Length(); ++i) m_Annotations[i].SetDirty(dirty);
}

// A flag event's record carries its connector.
void CReportEngine::SetConnectorsDirty(bool dirty) {
  if (m_nReportType == KcxTypes::KCX_FLAGCHART) SetGraphicEventsDirty(dirty);
}

namespace {

// The victim's position in the list, by identity; -1 when the list does not hold it.
template <class T>
int32_t PositionOf(const ARRAY<T>& list, const T* victim) {
  for (int32_t i = 0; i < list.Length(); ++i) {
    if (&list[i] == victim) return i;
  }
  return -1;
}

// Runs write (the list's record) with the victim the only element marked dirty, so the record lists the
// victim alone; the other elements keep their marks.
template <class T, typename Write>
void WithOnlyVictimDirty(ARRAY<T>& list, int32_t victim, Write write) {
  std::vector<int32_t> marked;
  for (int32_t i = 0; i < list.Length(); ++i) {
    if (i != victim && list[i].IsDirty()) {
      marked.push_back(i);
      list[i].SetDirty(false);
    }
  }
  write();
  for (const int32_t i : marked) list[i].SetDirty(true);
}

}  // namespace

void CReportEngine::deleteAnnotations(bool transactionOpen, ARRAY<CGAnnotation*>& victims) {
  bool open = transactionOpen;
  for (int32_t v = 0; v < victims.Length(); ++v) {
    CGAnnotation* victim = victims[v];
    const int32_t position = PositionOf<CGAnnotation>(m_Annotations, victim);
    if (position < 0) continue;
    if (!open) {
      jstartTransaction();
      open = true;
    }
    victim->setJournal(getJournal());
    victim->SetDirty(true);
    WithOnlyVictimDirty(m_Annotations, position, [this] { annotation_jwrite(JOURNAL_DELETE); });
    victim->SetDirty(false);
    victim->Clear();
    m_Annotations.Remove(position);
  }
}

void CReportEngine::deleteImages(bool& transactionOpen, ARRAY<CGImage*>& victims) {
  for (int32_t v = 0; v < victims.Length(); ++v) {
    CGImage* victim = victims[v];
    const int32_t position = PositionOf<CGImage>(m_Images, victim);
    if (position < 0) continue;
    victim->SetDirty(true);
    if (!transactionOpen) {
      transactionOpen = true;
      jstartTransaction();
    }
    victim->setJournal(getJournal());
    WithOnlyVictimDirty(m_Images, position, [this] { image_jwrite(JOURNAL_DELETE); });
    victim->SetDirty(false);
    victim->GetNode().SetFill(nullptr, false);
    m_Images.Remove(position);
  }
}
