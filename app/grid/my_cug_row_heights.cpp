// The event grid's row heights: measured from the rows' Name, Sources and Notes, or stored by hand.
#include <algorithm>

#include "app/grid/columns_collection.h"
#include "app/grid/my_cug.h"
#include "app/shell/yarnlog_doc.h"
#include "core/events/event.h"
#include "core/events/link_work_assistant.h"
#include "core/styles/app_style.h"
#include "platform/win/system_metrics.h"

namespace {

// Decides how tall each grid row is. RowHeightFor prefers the height stored in the document and
// otherwise measures the row's visible Name, Sources and Notes cells, taking the tallest; both
// ways end in ClampRowHeight. Stored heights are keyed by row number and not by event, so whatever
// reorders the rows has to move them too. Text is measured on one memory device context, with the
// results cached by event and property. ApplyRowHeight sets a single row and RecomputeRowHeights
// goes through all of them.
constexpr int32_t kNoProperty = KcxTypes::EP_MAX_VISIBLE;
constexpr int kLinkListType = 7, kBasicListType = 10, kTextType = 0;
constexpr UINT kMeasureFlags = DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_NOCLIP | DT_VCENTER;

int DefaultRowHeight() { return GetAppStyle()->getInt(10); }
int TextPadding() { return GetAppStyle()->getInt(9); }

// Whether a text surely takes one line: even at the font's widest advance it fits. The advance holds
// only for the characters the grid's font draws itself, not for stand-in faces, and not for control
// characters (line breaks, tabs).
bool FitsOnOneLine(std::wstring_view text, int width, int widestAdvance) {
  constexpr wchar_t kLastOwnCharacter = 0x2FF;
  // With a widest advance of 12, ten characters need at most 120 pixels: they pass at width 120
  // and not at 119. The product is taken in 64 bits so that a long text cannot overflow it. An
  // advance of zero or less proves nothing, so the text gets measured.
  if (widestAdvance <= 0 || static_cast<int64_t>(text.size()) * widestAdvance > width) return false;
  return std::none_of(text.begin(), text.end(), [](wchar_t c) { return c < L' ' || c > kLastOwnCharacter; });
}

}  // namespace

// Returns -1 when the row has no stored height or there is no document, which RowHeightFor takes
// as the sign to measure.
int MyCug::GetManualRowHeight(long row) const {
  if (!m_pDoc) return -1;
  const auto found = m_pDoc->m_rowHeights.find(static_cast<int32_t>(row));
  return found == m_pDoc->m_rowHeights.end() ? -1 : found->second;
}

void MyCug::SetManualRowHeight(long row, int height) {
  if (m_pDoc) m_pDoc->m_rowHeights[static_cast<int32_t>(row)] = ClampRowHeight(height);
}

int MyCug::ClampRowHeight(int height) const {
  CRect client(0, 0, 0, 0);
  if (m_hWnd) GetClientRect(&client);
  // A row may fill three quarters of the client height below the heading: 440 pixels with a
  // heading of 40 allow 300. The default height is applied last, so it wins when the window is
  // tiny or does not exist yet.
  const int most = (client.Height() - GetTH_Height()) * 3 / 4;
  return std::max(std::min(height, most), DefaultRowHeight());
}

int MyCug::RowHeightFor(long row, int32_t excluded) {
  const int stored = GetManualRowHeight(row);
  // A stored height is clamped again on each use because the window may have changed size since it
  // was stored; the stored number itself stays.
  return stored >= 0 ? ClampRowHeight(stored) : AutoRowHeight(row, excluded);
}

int MyCug::AutoRowHeight(long row, int32_t excluded) {
  std::vector<int32_t> properties;
  for (int32_t property : {KcxTypes::EP_NAME, KcxTypes::EP_SOURCES, KcxTypes::EP_NOTES})
    if (property != excluded) properties.push_back(property);
  return MeasureRowHeight(row, properties);
}

int MyCug::MeasureRowHeight(long row, const std::vector<int32_t>& properties) {
  int height = DefaultRowHeight();
  const cEVENT* event = GetEventAtRow(row);
  if (!event) return ClampRowHeight(height);
  const ColumnsCollection& columns = m_pDoc->m_columns;
  const ColumnMapList& visible = columns.VisibleColumns();
  std::wstring scratch;
  // Only visible columns are walked, so a hidden Notes column does not make its row taller.
  for (size_t col = 0; col < visible.size(); ++col) {
    const auto property = static_cast<int32_t>(visible[col]->GetColumnID());
    if (std::find(properties.begin(), properties.end(), property) == properties.end()) continue;
    const auto id = static_cast<KcxTypes::EVENT_PROPERTY>(property);
    // The type stays -1 when the event has no such property, and the column then adds nothing to
    // the height.
    int type = -1, items = 0;
    event->Properties().ReadValue(id, [&](const VKEP_EventProperty* value) {
      if (!value) return;
      type = value->Type();
      if (type != kBasicListType) return;
      std::vector<std::wstring> texts;
      value->GetValues(texts);
      items = static_cast<int>(texts.size());
    });
    if (type == kLinkListType) {
      std::shared_ptr<VKEP_EventProperty> value;
      event->Properties().FindProperty(id, value);
      // Each link takes one default height, so three links at a default of 20 need 60. An empty
      // list gives 0, and the maximum keeps the height reached so far.
      height = std::max(height, DefaultRowHeight() * static_cast<int>(LinkWorkAssistant(value).size()));
    } else if (type == kBasicListType) {
      height = std::max(height, DefaultRowHeight() * items);
    } else if (type == kTextType) {
      const int width = GetColWidth(static_cast<int>(col)) - UG_CELL_MARGIN - 1;
      const std::wstring_view text = event->Properties().DisplayTextView(id, scratch);
      height = std::max(height, TextHeight(*event, property, text, width) + TextPadding());
    }
  }
  return ClampRowHeight(height);
}

int MyCug::TextHeight(const cEVENT& event, int32_t property, const std::wstring_view& text, int width) {
  // The font, its widest advance and the height of one line are taken on first use and kept for as
  // long as m_pMeasureDC exists.
  if (!m_pMeasureDC) {
    m_pMeasureDC = std::make_unique<CDC>();
    m_pMeasureDC->CreateCompatibleDC(nullptr);
    m_pMeasureDC->SelectObject(GetNormalFont());
    TEXTMETRICW metrics{};
    m_pMeasureDC->GetTextMetrics(&metrics);
    m_nWidestAdvance = metrics.tmMaxCharWidth;
    CRect line(0, 0, std::max(width, 1), 0);
    m_pMeasureDC->DrawText(L"X", 1, &line, kMeasureFlags);
    m_nOneLineHeight = line.Height();
  }
  if (FitsOnOneLine(text, width, m_nWidestAdvance)) return m_nOneLineHeight;
  // The key holds the event's address, so the width and the text are compared as well: an edited
  // text or a resized column misses the cache and is measured again.
  const auto key = std::make_pair(&event, property);
  const auto found = m_measuredTexts.find(key);
  if (found != m_measuredTexts.end() && found->second.width == width && found->second.text == text)
    return found->second.height;
  // The view may point into the caller's scratch buffer, which is reused for the next column, so
  // the cache needs a text of its own.
  const std::wstring copy(text);
  CRect bounds(0, 0, width, 0);
  m_pMeasureDC->DrawText(copy.c_str(), static_cast<int>(copy.size()), &bounds, kMeasureFlags);
  m_measuredTexts[key] = MeasuredText{width, copy, bounds.Height()};
  return bounds.Height();
}

int MyCug::RowHeightExcludingColumn(long row, int col) { return RowHeightFor(row, GetColumnIdAt(col)); }

int MyCug::GridAreaHeight() const {
  CRect client(0, 0, 0, 0);
  if (m_hWnd) GetClientRect(&client);
  // Room for a horizontal scroll bar is taken off whether or not one is showing, and the result
  // never falls below zero.
  return std::max(0, client.Height() - GetTH_Height() - GetSystemMetrics(SM_CYHSCROLL));
}

// kNoProperty matches none of the three measured properties, so nothing is excluded.
void MyCug::ApplyRowHeight(long row) { SetRowHeight(row, RowHeightFor(row, kNoProperty)); }

void MyCug::RecomputeRowHeights() {
  // A call that arrives while heights are being set returns at once, so the loop cannot start
  // itself again.
  if (m_bRowHeightsBusy) return;
  m_bRowHeightsBusy = true;
  const bool updating = IsUpdateEnabled();
  EnableUpdate(FALSE);
  for (long row = 0, rows = GetNumberRows(); row < rows; ++row) ApplyRowHeight(row);
  // The former update state is put back rather than switched on, so a caller that had updates off
  // keeps them off.
  EnableUpdate(updating);
  m_bRowHeightsBusy = false;
  RedrawAll();
}
