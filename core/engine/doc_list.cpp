// The document-type icon row: which icons show, their layout, drawing, names and undo record.
#include "core/engine/doc_list.h"

#include <cstring>

#include "core/devices/convert_pix.h"
#include "core/foundations/journal_guard.h"
#include "platform/gdi/dc.h"
#include "platform/res/resources.h"


// Keeps a row of document-type icons: a flag per type says whether it is wanted, and a shared
// image per type says whether it can be drawn. LayoutImages turns the visible types into
// rectangles, which Draw paints and PointToDocType tests, so hit testing answers for the last
// layout. The images are static and serve all rows at once, while flags and rectangles belong to
// one row and travel in its undo record. Rectangles are allocated only when needed.
CDeviceVector CGDocList::m_Images[CGDocList::kTypes];

namespace {

// IconRect returns a reference, so the stand-by rectangle needs static lifetime.
const CTRect<double> kNoIcon;

}  // namespace

CGDocList::CGDocList() : BINDING_OBJ(0, 0, 0, 0), cKCXobject(KcxTypes::KCX_CGDocList, true) { Clear(); }

CGDocList::CGDocList(const CGDocList& other) : BINDING_OBJ(other), cKCXobject(other) { *this = other; }

CGDocList& CGDocList::operator=(const CGDocList& other) {
  if (this == &other) return *this;
  BINDING_OBJ::operator=(other);
  cKCXobject::operator=(other);
  std::copy(std::begin(other.m_bShown), std::end(other.m_bShown), m_bShown);
  // A deep copy, so laying out one row never moves the icons of the other.
  m_pIcons = other.m_pIcons ? std::make_unique<IconRects>(*other.m_pIcons) : nullptr;
  return *this;
}

void CGDocList::Clear() {
  std::fill(std::begin(m_bShown), std::end(m_bShown), false);
  m_pIcons.reset();
}

const CTRect<double>& CGDocList::IconRect(DOC_TYPE type) const { return m_pIcons ? (*m_pIcons)[type] : kNoIcon; }

CGDocList::IconRects& CGDocList::Icons() {
  if (!m_pIcons) m_pIcons = std::make_unique<IconRects>();
  return *m_pIcons;
}

void CGDocList::SetVisible(DOC_TYPE type, bool shown) {
  // The cast turns a negative type into a huge number, so one comparison rejects both ends of the
  // range.
  if (static_cast<uint32_t>(type) < kTypes) m_bShown[type] = shown;
}

bool CGDocList::IsVisible(DOC_TYPE type) const {
  // The range test comes first because it guards both array accesses. A type flagged as shown
  // stays invisible until its image holds drawing commands.
  return static_cast<uint32_t>(type) < kTypes && m_bShown[type] && m_Images[type].CommandCount() > 0;
}

bool CGDocList::IsAnyVisible() const { return NumVisible() > 0; }

int CGDocList::NumVisible() const {
  int count = 0;
  for (int t = 0; t < kTypes; ++t) count += IsVisible(static_cast<DOC_TYPE>(t));
  return count;
}

double CGDocList::GetMinHeight(double) const {
  double widest = 0;
  for (int t = 0; t < kTypes; ++t)
    if (IsVisible(static_cast<DOC_TYPE>(t))) widest = std::max(widest, GetWidth(static_cast<DOC_TYPE>(t), 0));
  return widest + kRowAllowance;
}

double CGDocList::GetMinWidth(double) const {
  double sum = 0;
  for (int t = 0; t < kTypes; ++t)
    if (IsVisible(static_cast<DOC_TYPE>(t))) sum += GetWidth(static_cast<DOC_TYPE>(t), 0) + kGap;
  // Each icon brought one gap and this adds the closing one: two icons take their widths plus
  // three gaps. An empty row needs no width.
  return sum > 0 ? sum + kGap : 0;
}

void CGDocList::LayoutImages(int32_t direction) {
  if (!m_pIcons && !IsAnyVisible()) return;  // every rectangle is empty already
  IconRects& icons = Icons();
  double x = right;
  int first = -1;
  // Placed from the right edge inwards, highest type first, so the types read in ascending order
  // from left to right.
  for (int t = kTypes - 1; t >= 0; --t) {
    // Emptied before the visibility test, so a type hidden since the last layout loses its old
    // rectangle.
    icons[t].SetRectEmpty();
    if (!IsVisible(static_cast<DOC_TYPE>(t))) continue;
    x -= kGap;
    const double iconRight = x;
    x -= GetWidth(static_cast<DOC_TYPE>(t), Height());
    icons[t].SetRect(x, top + kGap, iconRight, bottom - kGap);
    // Ends as the lowest visible type, which is the leftmost icon.
    first = t;
  }
  if (direction != DIR_LEFT || first < 0) return;
  // Moves the whole row by one amount, keeping the spacing, until its leftmost icon stands one gap
  // inside the left edge.
  const double shift = left + kGap - icons[first].left;
  for (int t = 0; t < kTypes; ++t)
    if (IsVisible(static_cast<DOC_TYPE>(t))) icons[t].OffsetRect(shift, 0);
}

void CGDocList::Draw(CDC* dc, const CTRect<double>& redraw, const CTRect<double>& visible, int32_t direction) {
  if (!dc) return;
  CRect clip = ConvertPix::InchToPix(visible, dc);
  const CRect area = ConvertPix::InchToPix(redraw, dc);
  clip.left = std::max<LONG>(clip.left, 0);
  clip.top = std::max<LONG>(clip.top, 0);
  // Has to run before the loop, which reads the rectangles it sets.
  LayoutImages(direction);
  // The previous origin is kept and put back after painting, so the caller's later drawing is not
  // displaced.
  const CPoint origin = dc->SetWindowOrg(area.left, area.top);
  for (int t = kTypes - 1; t >= 0; --t) {
    if (!IsVisible(static_cast<DOC_TYPE>(t))) continue;
    CRect icon = ConvertPix::InchToPix(IconRect(static_cast<DOC_TYPE>(t)), dc);
    m_Images[t].Paint(dc, &icon, &clip);
  }
  dc->SetWindowOrg(origin);
}

CGDocList::DOC_TYPE CGDocList::PointToDocType(const CTPoint<double>& point) const {
  for (int t = kTypes - 1; t >= 0; --t) {
    const CTRect<double>& r = IconRect(static_cast<DOC_TYPE>(t));
    // Left and top edges belong to the icon, right and bottom do not, so a point on a shared edge
    // would match a single icon.
    if (IsVisible(static_cast<DOC_TYPE>(t)) && point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom)
      return static_cast<DOC_TYPE>(t);
  }
  return kNoType;
}

bool CGDocList::LoadImageW(DOC_TYPE type, HINSTANCE module, UINT id) {
  if (static_cast<uint32_t>(type) >= kTypes) return false;
  // The old image goes before the new one is loaded, so a failed load does not leave it in place.
  // The change reaches every row, as the images are shared.
  m_Images[type].Clear();
  return m_Images[type].CreateFromEPS(module, MAKEINTRESOURCEW(id)) == 0;
}

bool CGDocList::LoadImageW(DOC_TYPE type, const wchar_t* path) {
  if (static_cast<uint32_t>(type) >= kTypes) return false;
  m_Images[type].Clear();
  return m_Images[type].CreateFromEPS(path) == 0;
}

void CGDocList::LoadImages(HINSTANCE module, const ARRAY<UINT>& ids) {
  // The position in the list is the type. Surplus entries are ignored, and one failed load does
  // not stop the rest.
  for (int32_t i = 0; i < ids.Length() && i < kTypes; ++i) LoadImageW(static_cast<DOC_TYPE>(i), module, ids[i]);
}

void CGDocList::LoadImages(const ARRAY<CString>& paths) {
  for (int32_t i = 0; i < paths.Length() && i < kTypes; ++i) LoadImageW(static_cast<DOC_TYPE>(i), paths[i].GetString());
}

bool CGDocList::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  return JournalGuarded(*this, [&] {
    if (!BINDING_OBJ::jwrite(*this, op)) return false;
    for (bool shown : m_bShown) {
      const uint8_t flag = shown ? 1 : 0;
      if (journal()->Write(&flag, 1, 1) != 1) return false;
    }
    for (int t = 0; t < kTypes; ++t) {
      // A row that was never laid out still writes a rectangle for each type, so this part of the
      // record has a fixed length.
      const CTRect<double>& r = IconRect(static_cast<DOC_TYPE>(t));
      const double edges[4] = {r.top, r.left, r.bottom, r.right};
      if (journal()->Write(edges, 8, 4) != 4) return false;
    }
    return endWrite();
  });
}

bool CGDocList::jread(JOURNAL_OPERATIONS& op) {
  return JournalGuarded(*this, [&] {
    if (!BINDING_OBJ::jread(*this, op)) return false;
    for (bool& shown : m_bShown) {
      uint8_t flag = 0;
      if (journal()->Read(&flag, 1, 1) != 1) return false;
      shown = flag != 0;
    }
    // Read into a local first, so a record that breaks off here leaves the present rectangles
    // alone; the flags above were already set one by one.
    IconRects read;
    for (CTRect<double>& r : read) {
      double edges[4] = {};
      if (journal()->Read(edges, 8, 4) != 4) return false;
      // The record holds top, left, bottom, right, while SetRect takes left, top, right, bottom,
      // hence the crossed indices.
      r.SetRect(edges[1], edges[0], edges[3], edges[2]);
    }
    // Bits compared, so that a record read back is written again byte for byte.
    const IconRects none{};
    // With no rectangles held and only zero bits read, nothing is allocated. A -0.0 equals 0.0 as
    // a number but differs in bits, so it is kept.
    if (m_pIcons || std::memcmp(&read, &none, sizeof read) != 0) Icons() = read;
    return endRead();
  });
}

std::wstring CGDocList::DocTypeToString(uint32_t type) { return DocTypeNames::DocTypeToString(type); }

CGDocList::DOC_TYPE CGDocList::StringToDocType(const std::wstring& name) {
  return static_cast<DOC_TYPE>(DocTypeNames::StringToDocType(name));
}
