// CGEVENT: one event record drawn on the time line (or as a chronology row): a node spanning the event's
// time, its caption, the event icon left of the caption, the attachment icons right of it, and grey
// triangles beside the node where the event runs past the visible range.
#pragma once

#include <cstdint>

#include "core/devices/device_node.h"
#include "core/devices/device_text.h"
#include "core/engine/graphic_event.h"
#include "core/foundations/array.h"
#include "core/foundations/big_date_time.h"
#include "core/styles/pools.h"
#include "core/styles/shadow_bags.h"

class CDC;

// Where the caption goes; the time-line chart chooses for automatic.
enum EVENT_TEXT_POS : int32_t {
  ETP_LEFT = 1,
  ETP_RIGHT = 2,
  ETP_ABOVE = 4,
  ETP_INSIDE = 16,
  ETP_AUTOMATIC = 31,
};

// All rectangles are in inches. The overhangs are what the event runs past the chart's visible range,
// in whole days and the picoseconds below a day.
// Record (type 8), each value little-endian: right, left overhang days, right, left overhang time (i64
// each), caption position (u32), caption options (i32, -1 for none); then the caption's, the node's and
// the icon's records, the attachment list's record and the shadow (the bag's stream record).
class CGEVENT : public CGBaseEvent, public CGEventProperties {
 public:
  static constexpr COLORREF kTriangleColor = 0x7D7D7D;

  explicit CGEVENT(cEVENT* parent = nullptr);
  CGEVENT(const CGEVENT& other);
  CGEVENT& operator=(const CGEVENT& other);
  // The shadow only.
  CGEVENT& operator=(const CGEventProperties& properties);
  ~CGEVENT() override;

  // A bar-event style, or a flag-event style converted to one; any other style changes nothing.
  void SetStyle(const CGBaseObjectStyle* style) override;
  CGBaseObjectStyle* GetStyle() const override;
  // Caption and node, with the icons (see WithIcons) and the triangles that show.
  operator CTRect<double>() const override;
  void Offset(const double& dx, const double& dy) override;
  // Back to a new event's look; the parent goes too.
  void Clear() override;
  bool IsVisible() const override;
  // Hiding hides the icon too; showing leaves a hidden icon hidden (loading it shows it).
  void Show(bool shown) override;
  bool CanAutoArrange() const override;
  void SetAutoArrange(bool autoArrange) override;
  // Takes the icon file from the icon's fill when no file is named; a file that cannot be read hides the
  // icon and collapses it to its top-left corner.
  void LoadEventIcon() override;
  void SetHeadFill(const CFillStyle* fill) override;
  const CFillStyle* GetHeadFill() const override;
  LONG GetCaption() const override;
  virtual void SetCaptionOptions(LONG options);
  virtual const LONG* GetCaptionOptions() const;

  CDeviceNode& GetNode() { return m_Node; }
  const CDeviceNode& GetNode() const { return m_Node; }
  CDeviceText& GetText() { return m_Caption; }
  const CDeviceText& GetText() const { return m_Caption; }

  void SetTextPos(EVENT_TEXT_POS position) { m_TextPos = position; }
  EVENT_TEXT_POS GetTextPos() const { return m_TextPos; }
  // How far the event runs past the visible range on each side.
  void SetOverhead(const CFuzzyDateTime& visibleStart, const CFuzzyDateTime& visibleEnd);
  // The same from the earliest instant of each end of the range, worked out once for many events.
  void SetOverhead(const tagBIGDATETIME& visibleFrom, const tagBIGDATETIME& visibleTo);
  // Copy out where the pointers are not null; true when the event overhangs on that side.
  bool GetOverLeft(int64_t* days, int64_t* time) const;
  bool GetOverRight(int64_t* days, int64_t* time) const;
  // The part of the event inside the visible range.
  void GetDateRange(tagBIGDATETIME& start, tagBIGDATETIME& end) const;

  // Layout.
  void PrepareRectWidth(CDC* dc, double width, const CTRect<double>* rect);
  // The caption between the icon on its left and the attachment icons on its right, all in rect.
  void PrepareTextAndIcons(CDC* dc, const CTRect<double>& rect);
  // The caption's bounds, with the icons where they would stand beside it, as PrepareTextAndIcons would
  // wrap it in rect, leaving the event as it is; lines is the count the caption would wrap to.
  CTRect<double> WrapWithIcons(CDC* dc, const CTRect<double>& rect, int& lines) const;
  void AlignCaption(DIRECTION direction);
  void AlignNode(DIRECTION direction);
  void MoveCaption(DIRECTION direction);
  void MoveNode(DIRECTION direction);
  void MoveTextAndIcons(DIRECTION direction);
  void OffsetTextAndIcons(double dx, double dy);
  void MoveAll(int dx, int dy);
  void ResizeAll(CDC* dc, int top, int bottom, int left, int right);

  // Fit tests.
  bool TextCanFitInNode(CDC* dc, bool tight, bool rewrap) const;
  bool TextIsInNode() const;
  bool IsTextLeftAligned() const;
  bool IsTextRightAligned() const;
  bool IsTextTopAligned() const;
  bool IsTextBottomAligned() const;

  // Geometry.
  CTRect<double> GetNodeAndTriRect() const;
  // The caption with the icons.
  CTRect<double> GetTextAndIconBounds() const;
  CTRect<double> GetTriRectLeft() const;
  CTRect<double> GetTriRectRight() const;
  CTSize<double> PixelSize(CDC* dc) const;
  CTSize<double> SpaceSize(CDC* dc) const;
  // 1 when the node is met, plus 2 when the caption is; right and bottom edges lie outside.
  int InsideWhich(const CTRect<double>& rect) const;
  int InsideWhich(int x, int y) const;
  int InsideWhich(int top, int bottom, int left, int right) const;

  // Drawing, origin being the part of the chart the context shows, in pixels.
  void DrawAll(CRect* origin, CDC* dc);
  void DrawNode(CRect* origin, CDC* dc);
  void DrawTxt(CRect* origin, CDC* dc);
  // Spares the caption from what is drawn until UnClipTextZone, where an arrow node meets it.
  void ClipTextZone(CRect* origin, CDC* dc);
  void UnClipTextZone(CDC* dc);

  // The caption's colours, then the node's.
  void GetColors(ARRAY<unsigned long>& colors) const;
  int SetColors(const ARRAY<unsigned long>& colors, int index);
  bool IsAnyDirty() const;

  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CGEVENT"; }

 private:
  // The rectangle joined with the attachment icons and the icon where they take room: an icon that is
  // hidden or has no size, or an empty icon row, would otherwise pull the bounds to where it lies.
  CTRect<double> WithIcons(const CTRect<double>& bounds) const;
  static CTRect<double> Joined(const CTRect<double>& bounds, const CTRect<double>& docs, const CTRect<double>& icon,
                               bool iconShown);
  // Where a caption wraps inside rect: the event icon before it, the document icons after it.
  CTRect<double> CaptionRoom(const CTRect<double>& rect) const;
  // The space between the node and a triangle: twice the outline pen's width, or two pixels.
  double TriangleGap() const;
  void DrawTris(CRect* origin, CDC* dc) const;
  // Whether the caption is to be spared from the node: an arrow node that meets its caption.
  bool ClipsCaption() const;

  int64_t m_nOverRightDays = 0;
  int64_t m_nOverLeftDays = 0;
  int64_t m_nOverRightTime = 0;
  int64_t m_nOverLeftTime = 0;
  EVENT_TEXT_POS m_TextPos = ETP_AUTOMATIC;
  CDeviceText m_Caption{false, false};
  CDeviceNode m_Node{KcxTypes::KCX_CDeviceNode};
  CLongID m_CaptionOptions;
};
