// The shared part of every graphic event: parent link, icons, attachment icons and journal record.
#include "core/engine/graphic_event.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/devices/convert_pix.h"
#include "core/events/event.h"
#include "core/styles/fill_style.h"
#include "platform/io/wide_file.h"

namespace {

// Holds the state graphic events share and asks the parent record for dates and category on each
// call, so a missing parent yields empty values. The event icon goes from a file name into a
// picture fill on the icon's node, and LoadReadableIcon opens the file first to see whether that
// can work. Attachment icons are a snapshot of the parent's attachment types, so
// LoadEventAttachmentIcons has to run after SetParent and again once the attachments change. The
// journal methods here pass on the attachment list alone.
bool CanRead(const CString& path) {
  if (path.IsEmpty()) return false;
  FILE* file = _wfopen(path.GetString(), L"rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

// The side of a square icon of each size, in pixels.
double IconPixels(ICON_SIZE size) {
  switch (size) {
    case ICON_MEDIUM:
      return 32;
    case ICON_LARGE:
      return 64;
    default:
      return 16;
  }
}

}  // namespace

CGBaseEvent::CGBaseEvent(int32_t kind, uint16_t journalType) : CChartObject(kind), cKCXobject(journalType, true) {}

// The base constructors carry over the kind and journal type, then the assignment copies the
// members. m_pParent keeps its null initializer, so a copy belongs to no event until SetParent is
// called.
CGBaseEvent::CGBaseEvent(const CGBaseEvent& other) : CChartObject(other), cKCXobject(other) { *this = other; }

CGBaseEvent& CGBaseEvent::operator=(const CGBaseEvent& other) {
  if (this == &other) return *this;
  cKCXobject::operator=(other);
  m_DocList = other.m_DocList;
  m_IconFile = other.m_IconFile;
  m_Icon = other.m_Icon;
  m_IconAlignment = other.m_IconAlignment;
  return *this;
}

CGBaseEvent::~CGBaseEvent() { m_pParent = nullptr; }

void CGBaseEvent::Clear() {
  m_pParent = nullptr;
  m_DocList.Clear();
}

CFuzzyDateTime CGBaseEvent::GetStartDate() const { return m_pParent ? m_pParent->GetStartDate() : CFuzzyDateTime(); }

CFuzzyDateTime CGBaseEvent::GetEndDate() const { return m_pParent ? m_pParent->GetEndDate() : CFuzzyDateTime(); }

const CCategory* CGBaseEvent::GetCategory() const { return m_pParent ? m_pParent->GetCategory() : nullptr; }

const CAttributePool<CCategory>::CAttributeID& CGBaseEvent::GetCategoryID() const {
  // Returned by reference, so the empty ID must outlive the call.
  static const CAttributePool<CCategory>::CAttributeID kNone;
  return m_pParent ? m_pParent->GetCategoryID() : kNone;
}

void CGBaseEvent::SetIconAlignment(const DIRECTION* alignment) { m_IconAlignment = alignment ? *alignment : DIR_NONE; }

const DIRECTION* CGBaseEvent::GetIconAlignment() const {
  return m_IconAlignment == DIR_NONE ? nullptr : &m_IconAlignment;
}

void CGBaseEvent::SetIconSize(const ICON_SIZE* size) {
  // The size is read at once, so the pointer must not be null here, unlike the one
  // SetIconAlignment takes.
  const double pixels = IconPixels(*size);
  const double width = ConvertPix::PixToInch(pixels, nullptr, ConvertPix::AXIS_X);
  const double height = ConvertPix::PixToInch(pixels, nullptr, ConvertPix::AXIS_Y);
  m_Icon.SetRect(m_Icon.left, m_Icon.top, m_Icon.left + width, m_Icon.top + height);
}

ICON_SIZE CGBaseEvent::GetIconSize() const {
  const double width = m_Icon.Width();
  const auto near = [&](double pixels) {
    // At 96 pixels per inch, 32 pixels are about 0.333 inch, so a width of 0.25 is 0.083 away and
    // counts as medium.
    return std::fabs(width - ConvertPix::PixToInch(pixels, nullptr, ConvertPix::AXIS_X)) < 0.1;
  };
  if (near(64)) return ICON_LARGE;
  if (near(32)) return ICON_MEDIUM;
  return ICON_SMALL;
}

void CGBaseEvent::LoadEventIcon() {
  CFillStyle fill;
  fill.m_nKind = CFillStyle::FILL_PICTURE;
  fill.m_TileMode = TILE_SHRINK_ASPECT;
  fill.m_Picture.m_Path = m_IconFile;
  m_Icon.GetNode().SetFill(&fill, true);
}

bool CGBaseEvent::LoadReadableIcon() {
  CGImage& icon = GetIcon();
  const CFillStyle* fill = icon.GetNode().GetFill();
  if (GetIconFileName().IsEmpty() && fill) SetIconFileName(fill->m_Picture.m_Path.GetString());
  if (CanRead(GetIconFileName()) && icon.IsVisible()) {
    // The qualified call bypasses virtual dispatch: CGFlagEvent::LoadEventIcon calls this method,
    // so a virtual call would recurse without end.
    CGBaseEvent::LoadEventIcon();
    return true;
  }
  icon.SetRect(icon.left, icon.top, icon.left, icon.top);
  icon.Show(false);
  return false;
}

void CGBaseEvent::LoadEventAttachmentIcons() {
  m_DocList.Clear();
  if (!m_pParent) return;
  std::vector<uint32_t> types;
  const ARRAY<CAttachment>& attachments = m_pParent->Attachments();
  for (int32_t i = 0; i < attachments.Length(); ++i) {
    const uint32_t type = attachments[i].m_DocType;
    // Keeps the list sorted and free of duplicates: document types 3, 1, 3 leave 1, 3.
    const auto at = std::lower_bound(types.begin(), types.end(), type);
    if (at == types.end() || *at != type) types.insert(at, type);
  }
  for (int t = 0; t < CGDocList::kTypes; ++t) m_DocList.SetVisible(static_cast<CGDocList::DOC_TYPE>(t), false);
  // SetVisible ignores the unknown type 7 and every other value outside the six icons.
  for (uint32_t type : types) m_DocList.SetVisible(static_cast<CGDocList::DOC_TYPE>(type), true);
}

CString CGBaseEvent::BuildCaption(const wchar_t* format, const wchar_t* dateFormat, const wchar_t* timeFormat) const {
  return BuildCaption(m_pParent, format, dateFormat, timeFormat, kMemberCaptionLength);
}

CString CGBaseEvent::BuildCaptionEventPostfix(const wchar_t* text) const {
  return BuildCaptionEventPostfix(m_pParent, text);
}

CString CGBaseEvent::BuildCaptionEventPostfix(const cEVENT* event, const wchar_t* text) {
  if (!event) return CString();
  CString format = L"%EVENT%";
  // The text joins the template, not the finished caption, so it goes through the same expansion.
  // For a nameless event, the text "abc" gives "%EVENT%abc" with no empty line between.
  if (!event->Extractor(KcxTypes::EP_NAME).empty() && text && *text) format += L"\n\n";
  if (text) format += text;
  return BuildCaption(event, format.GetString(), L"", L"", kMemberCaptionLength);
}

bool CGBaseEvent::jwrite(JOURNAL_OPERATIONS op) {
  m_DocList.setJournal(getJournal());
  return m_DocList.jwrite(op);
}

bool CGBaseEvent::jread(JOURNAL_OPERATIONS& op) {
  // The list's header is consumed here, before its jread; the operation found there goes to
  // stored, which leaves op as the caller passed it.
  JOURNAL_OPERATIONS stored;
  uint16_t type = 0;
  m_DocList.setJournal(getJournal());
  return m_DocList.startRead(stored, type) && m_DocList.jread(op);
}
