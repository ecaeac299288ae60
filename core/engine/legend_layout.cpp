// CGLegend: sizing the entries, flowing them into rows and the measures the chart lays the legend out by.
#include <algorithm>

#include "core/axis/screen_dc.h"
#include "core/engine/legend.h"
#include "core/styles/direction.h"

// Measures the entries, flows them left to right into rows, and derives from the placed rectangles
// the widths, height and row count for laying out and drawing the legend. ShuffleItems has to run
// before the calculated measures, the cap width and StartsRow mean anything, as they read the
// rectangles it leaves. Those rectangles do not include the legend's inner padding, which the
// calculated total width and height add.
void CGLegend::SetItemSize(CDC* screen, CGLegendItem& item, bool withSwatches) const {
  item = CTRect<double>(0, 0, 0, 0);
  item.TextBox() = CTRect<double>(0, 0, 0, 0);
  if (item.GetText().IsEmpty()) return;
  const CTRect<double> room(0, 0, right, 0);
  item.TextBox().PrepareRect(screen, &room, 0);
  const CDeviceText& text = item.TextBox();
  const double swatch = item.SwatchWidth();
  double width = text.Width();
  if (withSwatches) width += 2 * kSwatchPadding + item.GetSwatchCount() * swatch;
  item = CTRect<double>(0, 0, width, std::max(text.Height(), swatch) + kSwatchPadding);
}

void CGLegend::ShuffleItems() {
  // Entries measure the same wherever the legend is drawn later.
  const CMeasuringDC screen(nullptr);
  // Comes before GetActualBodyWidth, which takes off the cap columns; both columns get their width
  // from the left cap.
  SetItemSize(screen.get(), m_LeftCap, false);
  for (int32_t i = 0; i < m_Items.Length(); ++i) SetItemSize(screen.get(), m_Items[i], true);
  const double body = GetActualBodyWidth();
  double x = 0, y = 0, rowHeight = 0;
  for (int32_t i = 0; i < m_Items.Length(); ++i) {
    CGLegendItem& item = m_Items[i];
    // With a body 5 wide and entries 2 wide, the third would reach 6 and goes to the next row. An
    // entry wider than the body gets a row of its own.
    if (x + item.Width() > body) {
      x = 0;
      y += rowHeight;
      rowHeight = 0;
    }
    item.OffsetRect(x, y);
    rowHeight = std::max(rowHeight, item.Height());
    x += item.Width();
  }
  if (m_Items.Length() > 0) m_LeftCap.Align(m_Items[0], DIR_TOP);
}

double CGLegend::GetCapWidth() const {
  const double width = m_LeftCap.Width();
  return width > 0 ? width + 2 * kSwatchPadding : 0;
}

double CGLegend::GetActualBodyWidth() const {
  double width = Width() - 2 * kInnerPadding;
  const double cap = GetCapWidth();
  if (cap > 0) width -= (cap + kSwatchPadding) * (int(IsLeftCapVisible()) + int(IsRightCapVisible()));
  return width;
}

double CGLegend::GetCalculatedBodyWidth() const {
  if (m_Items.Length() == 0) return 0;
  double farthest = m_Items[0].right;
  for (int32_t i = 1; i < m_Items.Length(); ++i) farthest = std::max(farthest, m_Items[i].right);
  return farthest > 0 ? farthest - m_Items[0].left : 0;
}

double CGLegend::GetCalculatedWidth() const {
  double width = 2 * kInnerPadding + GetCalculatedBodyWidth();
  const double cap = GetCapWidth();
  if (cap > 0) width += (cap + kSwatchPadding) * (int(IsLeftCapVisible()) + int(IsRightCapVisible()));
  return width;
}

double CGLegend::GetCalculatedHeight() const {
  if (m_Items.Length() == 0 || m_Items[0].Width() <= 0) return 0;
  double lowest = m_Items[0].bottom;
  for (int32_t i = 1; i < m_Items.Length(); ++i) lowest = std::max(lowest, m_Items[i].bottom);
  return lowest + 2 * kInnerPadding;
}

bool CGLegend::StartsRow(int32_t index) const {
  // An entry further along a row lies right of its neighbour. Equal lefts also mean a new row, as
  // when each row holds one entry.
  return index == 0 || m_Items[index - 1].left >= m_Items[index].left;
}

int32_t CGLegend::RowCount() const {
  int32_t rows = 0;
  for (int32_t i = 0; i < m_Items.Length(); ++i) rows += StartsRow(i);
  return rows;
}

double CGLegend::VerticalItemPadding() const {
  const double slack = Height() - GetCalculatedHeight() - 2 * kInnerPadding;
  // The slack is shared among the gaps around the rows: 0.3 over two rows gives 0.1 above, between
  // and below. The added one also avoids dividing by zero without entries.
  return std::max(0.0, slack) / (RowCount() + 1);
}
