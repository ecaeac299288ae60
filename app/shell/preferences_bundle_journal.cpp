// CPreferencesBundle's undo record: the chart-level values a replay needs, written and read through one
// field list.
#include <type_traits>

#include "app/shell/preferences_bundle.h"
#include "core/foundations/journal_guard.h"

// Record body, little-endian, numbers at their width (32-bit unless said), bytes one byte, texts as
// journal strings, fonts 92 bytes, dates 19 bytes, pens style (u32) and width (f64):
//   mode; the title record (every field in order, its fill as kind, colours, direction, path, the
//   path's four numbers, placement, option byte, bevel byte; the foreground picture as path and four
//   numbers); switches 49, 1, 2, 3 and the loaded-from-chart byte; kind; requested start and end,
//   earliest and latest event dates; the options' time-scale font; major tic colour; automatic date
//   range; title text, font, colour; footer text, font, colour; event node type, pen, outline colour,
//   caption options, font, text colour; grid lines, border, switches 14, 8, 9; the event, annotation,
//   background and title fills each as kind, colours, direction, placement, path and the path's
//   first two numbers; annotation font, colour and text.
namespace {

// Moves one field in the direction of the record (writing or reading) through the bundle's own record.
class RecordMover {
 public:
  RecordMover(cKCXobject& owner, bool writing) : m_Owner(owner), m_bWriting(writing) {}

  template <class T>
  void Plain(T& value) {
    static_assert(std::is_standard_layout_v<T>);
    Journaling::Journal* journal = cKCXobject::journal();
    const size_t moved = m_bWriting ? journal->Write(&value, sizeof value, 1) : journal->Read(&value, sizeof value, 1);
    m_bOk = m_bOk && moved == 1;
  }
  void Text(CString& text) { m_bOk = m_bOk && (m_bWriting ? m_Owner.writeString(text) : m_Owner.readCString(text)); }
  void Pen(CPenStyle& pen) {
    Plain(pen.m_nStyle);
    Plain(pen.m_dWidth);
  }
  void Picture(tagImagePath& picture) {
    Text(picture.m_Path);
    Plain(picture.m_nOffset);
    Plain(picture.m_nLength);
    Plain(picture.m_nWidth);
    Plain(picture.m_nHeight);
  }
  void WholeFill(CFillStyle& fill) {
    Plain(fill.m_nKind);
    Plain(fill.m_Color1);
    Plain(fill.m_Color2);
    Plain(fill.m_Direction);
    Picture(fill.m_Picture);
    Plain(fill.m_TileMode);
    Plain(fill.m_nFadeLevel);
    Plain(fill.m_nBevel);
  }
  // What the replay's applies read of a fill.
  void ShortFill(CFillStyle& fill) {
    Plain(fill.m_nKind);
    Plain(fill.m_Color1);
    Plain(fill.m_Color2);
    Plain(fill.m_Direction);
    Plain(fill.m_TileMode);
    Text(fill.m_Picture.m_Path);
    Plain(fill.m_Picture.m_nOffset);
    Plain(fill.m_Picture.m_nLength);
  }
  void Record(CPreferencesBundle::AnnotationValues& r) {
    Plain(r.m_Font);
    Plain(r.m_TextColor);
    Plain(r.m_TextAlignment);
    Plain(r.m_nSpare1);
    Text(r.m_Text);
    Plain(r.m_bTextVisible);
    Plain(r.m_TextPosition);
    Plain(r.m_Shadow);
    Plain(r.m_nSpare2);
    Pen(r.m_OutlinePen);
    Plain(r.m_OutlineColor);
    Plain(r.m_nSpare3);
    Plain(r.m_NodeType);
    Plain(r.m_b3D);
    WholeFill(r.m_Fill);
    Plain(r.m_bHasForegroundImage);
    Plain(r.m_bWatermark);
    Picture(r.m_ForegroundImage);
    Plain(r.m_ForegroundImagePosition);
  }
  bool Ok() const { return m_bOk; }

 private:
  cKCXobject& m_Owner;
  bool m_bWriting;
  bool m_bOk = true;
};

void MoveBody(CPreferencesBundle& b, RecordMover& m) {
  m.Plain(b.m_nMode);
  m.Record(b.m_Title);
  for (int page : {49, 1, 2, 3, CPreferencesBundle::kLoadedFromChart}) m.Plain(b.m_bPageSwitches[page]);
  m.Plain(b.m_nKind);
  m.Plain(b.m_ReqStartDate);
  m.Plain(b.m_ReqEndDate);
  m.Plain(b.m_EarliestEventDate);
  m.Plain(b.m_LatestEventDate);
  m.Plain(b.m_OptionsTicFont);
  m.Plain(b.m_MajorTicColor);
  m.Plain(b.m_bAutoDateRange);
  m.Text(b.m_Title.m_Text);
  m.Plain(b.m_Title.m_Font);
  m.Plain(b.m_Title.m_TextColor);
  m.Text(b.m_Footer.m_Text);
  m.Plain(b.m_Footer.m_Font);
  m.Plain(b.m_Footer.m_TextColor);
  m.Plain(b.m_EventNodeType);
  m.Pen(b.m_EventPen);
  m.Plain(b.m_EventOutlineColor);
  m.Plain(b.m_nEventCaption);
  m.Plain(b.m_EventFont);
  m.Plain(b.m_EventTextColor);
  m.Plain(b.m_bGridLines);
  m.Plain(b.m_bBorder);
  for (int page : {14, 8, 9}) m.Plain(b.m_bPageSwitches[page]);
  for (CFillStyle* fill : {&b.m_EventFill, &b.m_Annotation.m_Fill, &b.m_BackgroundFill, &b.m_Title.m_Fill})
    m.ShortFill(*fill);
  m.Plain(b.m_Annotation.m_Font);
  m.Plain(b.m_Annotation.m_TextColor);
  m.Text(b.m_Annotation.m_Text);
}

}  // namespace

bool CPreferencesBundle::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [this] {
    RecordMover mover(*this, true);
    MoveBody(*this, mover);
    return mover.Ok();
  });
  return written && endWrite();
}

bool CPreferencesBundle::jread(JOURNAL_OPERATIONS&) {
  const bool read = JournalGuarded(*this, [this] {
    RecordMover mover(*this, false);
    MoveBody(*this, mover);
    return mover.Ok();
  });
  return read && endRead();
}
