// CGVuvaZovaOptions: values, change flags, copying and the undo record of a chart's layout options.
#include "core/engine/timeline_options.h"

#include "core/foundations/journal_guard.h"

// Holds six chart layout values, each paired with a change flag, and moves them between objects
// and the undo journal. The setters funnel into Store, which decides whether a value is taken and
// its flag raised; Copy goes through those setters, so copying raises flags by the same rule.
// Clear and jread write the members directly, since they set the flags as a whole. CopyEveryValue
// combines a full Copy with forced setters to reproduce the source's flags as well as its values.
CGVuvaZovaOptions::CGVuvaZovaOptions() : cKCXobject(KcxTypes::KCX_CGVuvaZovaOptions, true) { Clear(); }

// Delegating first puts the defaults in place, the baseline Copy compares with; a value flagged in
// other but equal to its default arrives unflagged.
CGVuvaZovaOptions::CGVuvaZovaOptions(const CGVuvaZovaOptions& other) : CGVuvaZovaOptions() { Copy(other, false); }

CGVuvaZovaOptions& CGVuvaZovaOptions::operator=(const CGVuvaZovaOptions& other) {
  if (this == &other) return *this;
  cKCXobject::operator=(other);
  // Flags already raised here stay raised, and a flagged value equal to the one held raises none.
  Copy(other, true);
  return *this;
}

void CGVuvaZovaOptions::Copy(const CGVuvaZovaOptions& other, bool onlyFlagged) {
  const auto taken = [&](uint32_t flag) { return !onlyFlagged || other.IsFlagged(flag); };
  if (taken(FLAG_INTERSPERSED)) SetInterspersed(other.m_bInterspersed, false);
  if (taken(FLAG_POSITIONING)) SetPositioning(other.m_Positioning, false);
  if (taken(FLAG_PAGES_WIDE)) SetNumPagesWide(other.m_dPagesWide, false);
  if (taken(FLAG_PAGE_SIZE)) SetPageSize(other.m_PageSize.cx, other.m_PageSize.cy, false);
  if (taken(FLAG_TIME_FORMAT)) SetStringTimeFormat(other.m_TimeFormat, false);
  if (taken(FLAG_AUTO_SCALE)) SetAutoScale(other.m_bAutoScale, false);
}

void CGVuvaZovaOptions::Clear() {
  m_nFlags = 0;
  m_bInterspersed = true;
  m_Positioning = POSITION_STAIRCASE;
  m_dPagesWide = 1.0;
  m_PageSize = CTSize<double>(0, 0);
  m_TimeFormat = L"";
  m_bAutoScale = true;
}

namespace {

// Stores value and raises flag in flags when forced or changed.
template <typename V>
void Store(V& member, const V& value, bool force, uint32_t& flags, uint32_t flag) {
  // A NaN never equals itself, so it is stored and flagged every time. Setting 1.0 pages over 1.0
  // leaves the flags alone when unforced but raises 0x800 when forced.
  if (!force && member == value) return;
  member = value;
  flags |= flag;
}

}  // namespace

void CGVuvaZovaOptions::SetInterspersed(const bool& interspersed, bool force) {
  Store(m_bInterspersed, interspersed, force, m_nFlags, FLAG_INTERSPERSED);
}

void CGVuvaZovaOptions::SetPositioning(const POSITION_EVENT_TYPE& positioning, bool force) {
  Store(m_Positioning, positioning, force, m_nFlags, FLAG_POSITIONING);
}

void CGVuvaZovaOptions::SetNumPagesWide(const double& pages, bool force) {
  Store(m_dPagesWide, pages, force, m_nFlags, FLAG_PAGES_WIDE);
}

void CGVuvaZovaOptions::SetPageSize(const double& width, const double& height, bool force) {
  Store(m_PageSize.cx, width, force, m_nFlags, FLAG_PAGE_SIZE);
  // Going from 8.5 by 11 to 8.5 by 14 unforced, only this call stores anything.
  Store(m_PageSize.cy, height, force, m_nFlags, FLAG_PAGE_SIZE);
}

void CGVuvaZovaOptions::SetStringTimeFormat(const wchar_t* format, bool force) {
  Store(m_TimeFormat, CString(format ? format : L""), force, m_nFlags, FLAG_TIME_FORMAT);
}

void CGVuvaZovaOptions::SetAutoScale(bool autoScale, bool force) {
  Store(m_bAutoScale, autoScale, force, m_nFlags, FLAG_AUTO_SCALE);
}

bool CGVuvaZovaOptions::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    auto& out = journal()->getOutputArchive();
    out(m_nFlags, uint8_t{m_bInterspersed}, static_cast<uint32_t>(m_Positioning), m_dPagesWide, m_PageSize.cx,
        m_PageSize.cy);
    if (!writeString(m_TimeFormat)) return false;
    journal()->getOutputArchive()(uint8_t{m_bAutoScale});
    return true;
  });
  return written && endWrite();
}

// Every field is read before any is taken, so a short record leaves the options as they were.
bool CGVuvaZovaOptions::jread(JOURNAL_OPERATIONS&) {
  const bool read = JournalGuarded(*this, [&] {
    uint32_t flags = 0, positioning = 0;
    uint8_t interspersed = 0, autoScale = 0;
    double pagesWide = 0, width = 0, height = 0;
    CString format;
    journal()->getInputArchive()(flags, interspersed, positioning, pagesWide, width, height);
    if (!readCString(format)) return false;
    journal()->getInputArchive()(autoScale);
    m_bInterspersed = interspersed != 0;
    m_Positioning = static_cast<POSITION_EVENT_TYPE>(positioning);
    m_dPagesWide = pagesWide;
    m_PageSize = CTSize<double>(width, height);
    m_TimeFormat = format;
    m_bAutoScale = autoScale != 0;
    // Taken as stored, because the setters would flag differences from the previous values instead
    // of restoring the recorded set.
    m_nFlags = flags;
    return true;
  });
  return read && endRead();
}

// Each flagged value set again so that it keeps its flag.
void CopyEveryValue(CGVuvaZovaOptions& target, const CGVuvaZovaOptions& source) {
  using Options = CGVuvaZovaOptions;
  // Target and source must be different objects, since clearing target's flags would otherwise
  // erase the ones read below.
  target.Copy(source, false);
  target.ClearFlags();
  // Forced, because the values already match after Copy and an unforced setter would return
  // without raising the flag. Only the six named bits are carried: a source with every bit set by
  // SetFlags gives target 0x23B00.
  if (source.IsFlagged(Options::FLAG_INTERSPERSED)) target.SetInterspersed(source.GetInterspersed(), true);
  if (source.IsFlagged(Options::FLAG_POSITIONING)) target.SetPositioning(source.GetPositioning(), true);
  if (source.IsFlagged(Options::FLAG_PAGES_WIDE)) target.SetNumPagesWide(source.GetNumPagesWide(), true);
  if (source.IsFlagged(Options::FLAG_PAGE_SIZE)) {
    target.SetPageSize(source.GetPageSize().cx, source.GetPageSize().cy, true);
  }
  if (source.IsFlagged(Options::FLAG_TIME_FORMAT)) target.SetStringTimeFormat(source.GetStringTimeFormat(), true);
  if (source.IsFlagged(Options::FLAG_AUTO_SCALE)) target.SetAutoScale(source.GetAutoScale(), true);
}
