// The per-view graphic set of an event: allocation, parent links, copying and its journal body.
#include "core/engine/graphic_evs.h"

#include <new>

// Manages the graphic events of one event in one view and carries them through copying and the
// journal. The pointers that are set are the shared state: Allocate fills them, GetReportType
// derives the type from them, and the other methods forward to those present. The parent is stored
// in the graphic events themselves, so assignment and jread fetch it before Allocate destroys them
// and set it again afterwards. Copying an empty set empties this one. jwrite and jread must handle
// the same fields in the same order.
CGraphicEvs& CGraphicEvs::operator=(const CGraphicEvs& other) {
  if (this == &other) return *this;
  cEVENT* parent = GetParent();
  Allocate(other.GetReportType());
  SetParent(parent);
  if (m_pChronEv && other.m_pChronEv) *m_pChronEv = *other.m_pChronEv;
  if (m_pBarEv && other.m_pBarEv) *m_pBarEv = *other.m_pBarEv;
  if (m_pFlagEv && other.m_pFlagEv) *m_pFlagEv = *other.m_pFlagEv;
  m_Useable = other.m_Useable;
  return *this;
}

CGraphicEvs::~CGraphicEvs() {
  Clear();
  Unallocate();
}

// The old events are gone even when the type is refused. The nothrow form turns exhausted memory
// into a null pointer, hence the test after each allocation.
bool CGraphicEvs::Allocate(KcxTypes::KCX_REPORT_TYPES type) {
  Unallocate();
  if (type != KcxTypes::KCX_TIMELINE && type != KcxTypes::KCX_FLAGCHART) return false;
  if (type == KcxTypes::KCX_TIMELINE) {
    m_pBarEv.reset(new (std::nothrow) CGEVENT());
    if (!m_pBarEv) return false;
  } else {
    m_pFlagEv.reset(new (std::nothrow) CGFlagEvent());
    if (!m_pFlagEv) return false;
  }
  m_pChronEv.reset(new (std::nothrow) CGEVENT());
  if (!m_pChronEv) return false;
  m_Useable = 0;
  // Runs after the events are made, since Show reaches just those that exist.
  Show(false);
  return true;
}

// Afterwards GetReportType answers no report and GetParent null, so anything needed from the old
// events must be fetched first.
bool CGraphicEvs::Unallocate() {
  m_pChronEv.reset();
  m_pFlagEv.reset();
  m_pBarEv.reset();
  return true;
}

void CGraphicEvs::Clear() {
  m_Useable = 0;
  if (m_pChronEv) m_pChronEv->Clear();
  if (m_pBarEv) m_pBarEv->Clear();
  if (m_pFlagEv) m_pFlagEv->Clear();
}

KcxTypes::KCX_REPORT_TYPES CGraphicEvs::GetReportType() const {
  if (m_pBarEv) return KcxTypes::KCX_TIMELINE;
  if (m_pFlagEv) return KcxTypes::KCX_FLAGCHART;
  return KcxTypes::KCX_NO_REPORT;
}

CGBaseEvent* CGraphicEvs::Gev() {
  if (m_pBarEv) return m_pBarEv.get();
  if (m_pFlagEv) return m_pFlagEv.get();
  return m_pChronEv.get();
}

// SetParent gives all events the same parent, so the first one present answers for the set. Null
// means either no events or no parent.
cEVENT* CGraphicEvs::GetParent() const {
  if (m_pChronEv) return m_pChronEv->GetEvent();
  if (m_pBarEv) return m_pBarEv->GetEvent();
  if (m_pFlagEv) return m_pFlagEv->GetEvent();
  return nullptr;
}

void CGraphicEvs::SetParent(cEVENT* parent) {
  if (m_pChronEv) m_pChronEv->SetParent(parent);
  if (m_pBarEv) m_pBarEv->SetParent(parent);
  if (m_pFlagEv) m_pFlagEv->SetParent(parent);
}

void CGraphicEvs::Show(bool shown) {
  if (m_pChronEv) m_pChronEv->Show(shown);
  if (m_pBarEv) m_pBarEv->Show(shown);
  if (m_pFlagEv) m_pFlagEv->Show(shown);
}

bool CGraphicEvs::IsAnyDirty() const {
  return (m_pChronEv && m_pChronEv->IsAnyDirty()) || (m_pBarEv && m_pBarEv->IsAnyDirty()) ||
         (m_pFlagEv && m_pFlagEv->IsDirty());
}

void CGraphicEvs::GetColors(ARRAY<unsigned long>& colors) const {
  if (m_pBarEv) m_pBarEv->GetColors(colors);
}

// A set without a bar takes no colours and hands next back unchanged.
int CGraphicEvs::SetColors(const ARRAY<unsigned long>& colors, int next) {
  if (m_pBarEv) next = m_pBarEv->SetColors(colors, next);
  return next;
}

namespace {

// The presence byte goes first so that the reader knows whether a record follows; a missing event
// is a successful write of 0.
bool WriteNestedEvent(cKCXobject& owner, CGBaseEvent* event, JOURNAL_OPERATIONS op) {
  const uint8_t present = event ? 1 : 0;
  if (cKCXobject::journal()->Write(&present, 1, 1) != 1) return false;
  if (!event) return true;
  event->setJournal(owner.getJournal());
  return event->jwrite(op);
}

bool ReadNestedEvent(CGBaseEvent* event, JOURNAL_OPERATIONS& op) {
  uint8_t present = 0;
  if (cKCXobject::journal()->Read(&present, 1, 1) != 1) return false;
  if (present == 0) return true;
  // A record without an object to receive it cannot be read past, so the whole read fails.
  if (present != 1 || !event) return false;
  JOURNAL_OPERATIONS stored;
  uint16_t type = 0;
  // startRead takes the nested record's head, which must be consumed before jread can read its
  // body.
  return event->startRead(stored, type) && event->jread(op);
}

}  // namespace

bool CGraphicEvs::jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) {
  if (!cKCXobject::isOpen()) return false;
  const uint32_t type = static_cast<uint32_t>(GetReportType());
  if (cKCXobject::journal()->Write(&type, sizeof type, 1) != 1) return false;
  if (!WriteNestedEvent(owner, m_pChronEv.get(), op) || !WriteNestedEvent(owner, m_pBarEv.get(), op) ||
      !WriteNestedEvent(owner, m_pFlagEv.get(), op))
    return false;
  return cKCXobject::journal()->Write(&m_Useable, sizeof m_Useable, 1) == 1;
}

bool CGraphicEvs::jread(cKCXobject&, JOURNAL_OPERATIONS& op) {
  if (!cKCXobject::isOpen()) return false;
  uint32_t type = 0;
  if (cKCXobject::journal()->Read(&type, sizeof type, 1) != 1) return false;
  const auto reportType = static_cast<KcxTypes::KCX_REPORT_TYPES>(type);
  // A type Allocate refuses leaves the set empty: reading type 4 into a bar set drops the bar, and
  // three presence bytes of 0 then still read successfully.
  if (reportType != GetReportType()) {
    cEVENT* parent = GetParent();
    Allocate(reportType);
    SetParent(parent);
  }
  if (!ReadNestedEvent(m_pChronEv.get(), op) || !ReadNestedEvent(m_pBarEv.get(), op) || !ReadNestedEvent(m_pFlagEv.get(), op))
    return false;
  return cKCXobject::journal()->Read(&m_Useable, sizeof m_Useable, 1) == 1;
}
