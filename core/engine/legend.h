// CGLegend: the box on a chart that names the categories in use beside the head fills of their events.
#pragma once

#include <cstdint>

#include "core/devices/chart_object.h"
#include "core/devices/device_node.h"
#include "core/engine/legend_item.h"
#include "core/foundations/array.h"
#include "core/foundations/bound_object.h"
#include "core/foundations/kcx_object.h"

class CCategoryList;
class CDC;
class CGBaseEvent;

// All measures are inches. The items are flowed into rows inside the body, the space between the caps;
// each keeps its place relative to the body's top-left. The left cap is a text cell with a background
// column (its first swatch); the right cap only a background column. Both caps' columns are as wide as
// the left cap's text. The legend font and colour are the left cap's.
// Undo record (type 32): u32 item count; each item's journal body; the left cap's; the right cap's; the
// frame's own record; the rectangle's journal data.
class CGLegend : public CChartObject, public BINDING_OBJ, public cKCXobject {
 public:
  static constexpr double kInnerPadding = 1.0 / 24;
  static constexpr double kSwatchPadding = 1.0 / 16;

  CGLegend();
  // The rectangle part, the journal identity, the items, the frame and both caps.
  CGLegend(const CGLegend& other);
  CGLegend& operator=(const CGLegend& other);
  // The rectangle only; the placement (rectangle, flags and anchor).
  CGLegend& operator=(const CTRect<double>& rect);
  CGLegend& operator=(const BINDING_OBJ& binding);
  ~CGLegend() override;

  // Only a legend style: the frame's look and both caps' texts, swatches and visibility.
  void SetStyle(const CGBaseObjectStyle* style) override;
  CGBaseObjectStyle* GetStyle() const override;
  VZ_CHART_OBJECT_IS_ITS_RECTANGLE
  void Offset(const double& dx, const double& dy) override { OffsetRect(dx, dy); }
  // No items; both caps without text, swatches or visibility; the frame without its look.
  void Clear() override;

  // One item per category of the list that a given event uses, in the list's order, named by the
  // category ("Unassigned" for the empty one) and carrying one swatch per distinct head fill of the
  // events whose category matches the name without regard to case. Null events are skipped. Every item
  // takes the legend font and colour.
  void BuildItems(const CCategoryList& categories, const ARRAY<CGBaseEvent*>& events);

  int32_t Count() const { return m_Items.Length(); }
  // Null outside 0 .. Count() - 1.
  CGLegendItem* Get(int32_t index);
  // -1 or an index outside the list appends; answers where the copy went.
  int32_t InsertItem(const CGLegendItem& item, int32_t index);
  // Copies into an existing item; -1 outside the list.
  int32_t Set(const CGLegendItem& item, int32_t index);
  // Copies the item out and removes it; -1 (and no change) outside the list.
  int32_t RemoveItem(int32_t index, CGLegendItem& removed);

  // Sizes the left cap and the items and flows the items into rows of the body's width.
  void ShuffleItems();
  double GetCapWidth() const;
  double GetActualBodyWidth() const;
  double GetCalculatedBodyWidth() const;
  double GetCalculatedWidth() const;
  double GetCalculatedHeight() const;

  void UpdateNode() { m_Frame = static_cast<const CTRect<double>&>(*this); }
  const CDeviceNode& GetFrame() const { return m_Frame; }
  CDeviceNode& GetFrame() { return m_Frame; }
  // Draws what meets clip; origin is the visible part of the chart, its top-left at the context's
  // origin. Items that would start at or below the bottom edge are left out.
  void Draw(CDC* dc, const CTRect<double>& clip, const CTRect<double>& origin);

  const LOGFONTW* GetFont() const { return m_LeftCap.GetFont(); }
  const COLORREF* GetFontColor() const { return m_LeftCap.GetFontColor(); }
  // On every item and the left cap.
  void SetFont(const LOGFONTW* font);
  void SetFontColor(const COLORREF* color);
  const LOGFONTW* GetLeftCapFont() const { return m_LeftCap.GetFont(); }
  void SetLeftCapFont(const LOGFONTW* font) { m_LeftCap.SetFont(font); }
  const COLORREF* GetLeftCapColor() const { return m_LeftCap.GetFontColor(); }
  void SetLeftCapFontColor(const COLORREF* color) { m_LeftCap.SetFontColor(color); }
  const CString& GetLeftCapText() const { return m_LeftCap.GetText(); }
  void SetLeftCapText(const wchar_t* text) { m_LeftCap.SetText(text); }
  const LOGFONTW* GetRightCapFont() const { return m_RightCap.GetFont(); }
  void SetRightCapFont(const LOGFONTW* font) { m_RightCap.SetFont(font); }

  bool IsLeftCapVisible() const { return m_LeftCap.GetVisibility(); }
  void SetLeftCapVisibility(bool visible) { m_LeftCap.SetVisibility(visible); }
  bool IsRightCapVisible() const { return m_RightCap.GetVisibility(); }
  void SetRightCapVisiblity(bool visible) { m_RightCap.SetVisibility(visible); }
  // The cap's first swatch, or null.
  const CFillStyle* GetLeftCapBackground() const { return m_LeftCap.GetSwatch(0); }
  const CFillStyle* GetRightCapBackground() const { return m_RightCap.GetSwatch(0); }
  // Replaces every swatch of the cap by the fill (by none for null).
  void SetLeftCapBackground(const CFillStyle* fill) { ReplaceSwatches(m_LeftCap, fill); }
  void SetRightCapBackground(const CFillStyle* fill) { ReplaceSwatches(m_RightCap, fill); }
  const CGLegendItem& GetLeftCap() const { return m_LeftCap; }
  const CGLegendItem& GetRightCap() const { return m_RightCap; }

  // The items' colours from the last item to the first, then the left cap's, the right cap's and the
  // frame's. SetColors takes them back in that order, an item only while two entries are left.
  void GetColors(ARRAY<COLORREF>& colors) const;
  int32_t SetColors(const ARRAY<COLORREF>& colors, int32_t index);

  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CGLegend"; }

 private:
  static void ReplaceSwatches(CGLegendItem& cap, const CFillStyle* fill);
  // The entry's size from its text wrapped to the legend's right edge, its swatches and their padding.
  void SetItemSize(CDC* screen, CGLegendItem& item, bool withSwatches) const;
  // Item i begins a row of the flow.
  bool StartsRow(int32_t index) const;
  int32_t RowCount() const;
  double VerticalItemPadding() const;

  void DrawCapColumn(CDC* dc, const CGLegendItem& cap, double left, double right, const CTRect<double>& clip,
                     const CTRect<double>& origin) const;
  void DrawItems(CDC* dc, const CTRect<double>& clip, const CTRect<double>& origin);
  void DrawSwatch(CDC* dc, const CGLegendItem& item, const CTRect<double>& rect, const CTRect<double>& clip,
                  const CTRect<double>& origin) const;
  void DrawItemText(CGLegendItem& item, CDC* dc, CTRect<double> rect, const CTRect<double>& origin,
                    bool withSwatches) const;
  void DrawBorder(CDC* dc, const CTRect<double>& rect, const CTRect<double>& origin) const;
  void DrawLine(CDC* dc, double x, const CTRect<double>& origin) const;

  ARRAY<CGLegendItem> m_Items{4};
  CDeviceNode m_Frame{KcxTypes::KCX_CDeviceNode};
  CGLegendItem m_LeftCap;
  CGLegendItem m_RightCap;
};
