// CEventInfoPopup's text: the lines of the event's dates, name and columns, their measures and links.
#include <algorithm>

#include "app/grid/columns_collection.h"
#include "app/mainwnd/event_info_popup.h"
#include "core/events/column_map.h"
#include "core/events/event.h"
#include "core/events/link_work_assistant.h"
#include "platform/gdi/dc.h"
#include "platform/win/cstring.h"

namespace {

using KcxTypes::EVENT_PROPERTY;

// Turns the event's chosen properties into a flat list of text lines, sizes them and finds the
// link under a point. BuildLines fills m_lines, MeasureLines then gives each line its rectangle,
// and HitTestLink reads those rectangles, so they have to run in that order. The rectangles are
// stacked from zero in text coordinates; scrolling and the text's place in the window are added
// where they are used.
constexpr int kLeastTextWidth = 10;
// The order is that of the date line: dates[i] takes the i-th property, so moving an entry moves
// its text.
constexpr EVENT_PROPERTY kDateProperties[] = {KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME, KcxTypes::EP_END_DATE,
                                              KcxTypes::EP_END_TIME};
// CEventInfoPopup::DrawText uses the same flags without DT_CALCRECT; if the two differ, text no
// longer fits the rectangle measured for it.
constexpr UINT kMeasureFlags = DT_CALCRECT | DT_NOPREFIX | DT_EXTERNALLEADING;

// The items of a list value as (display text, link); a simple list has no links.
std::vector<std::pair<std::wstring, std::wstring>> ListItems(const std::shared_ptr<VKEP_EventProperty>& value,
                                                             VKEP_EventProperty::SUBTYPE type) {
  std::vector<std::pair<std::wstring, std::wstring>> items;
  if (type == VKEP_EventProperty::ST_LINK_LIST) {
    const LinkWorkAssistant links(value);
    for (size_t i = 0; i < links.size(); ++i) items.emplace_back(links[i]->TextDisplay(), links[i]->TextLink());
    return items;
  }
  std::vector<std::wstring> values;
  value->GetValues(values);
  // The empty link keeps these lines out of HitTestLink and in the plain text colour.
  for (const std::wstring& each : values) items.emplace_back(each, std::wstring());
  return items;
}

}  // namespace

UINT CEventInfoPopup::LineFlags(bool wordWrap) {
  return wordWrap ? DT_WORDBREAK | DT_EDITCONTROL : DT_SINGLELINE | DT_END_ELLIPSIS;
}

void CEventInfoPopup::AddLine(const std::wstring& text, bool wordWrap, const std::wstring& link) {
  m_lines.push_back(Line{CRect(), wordWrap, link, text});
}

void CEventInfoPopup::BuildLines() {
  m_lines.clear();
  if (m_spEvent && m_pColumns && !m_propertyIds.empty()) {
    std::vector<int32_t> ids = m_propertyIds;
    bool anyDate = false;
    std::wstring dates[4];
    for (size_t i = 0; i < std::size(kDateProperties); ++i) {
      const auto at = std::find(ids.begin(), ids.end(), static_cast<int32_t>(kDateProperties[i]));
      if (at == ids.end()) continue;
      anyDate = true;
      dates[i] = m_spEvent->Extractor(kDateProperties[i]);
      std::erase(ids, static_cast<int32_t>(kDateProperties[i]));
    }
    if (anyDate) {
      CString line;
      line.Format(L"%s %s - %s %s", dates[0].c_str(), dates[1].c_str(), dates[2].c_str(), dates[3].c_str());
      // With just a start date of "1 May" the format gives "1 May  -  "; the doubled spaces become
      // single ones and the trim leaves "1 May".
      line.Replace(L"  ", L" ");
      line.TrimRight(L" -");
      AddLine(line.GetString(), true);
    }
    for (int32_t id : ids) {
      const auto property = static_cast<EVENT_PROPERTY>(id);
      const auto column = m_pColumns->GetColumnByID(property);
      if (!column) continue;
      std::shared_ptr<VKEP_EventProperty> value;
      const auto type = column->GetColumnType();
      // FindProperty fills value, so it has to run before the null test; ListItems reads through
      // value and needs it set.
      const bool isList = m_spEvent->Properties().FindProperty(property, value) && value &&
                          (type == VKEP_EventProperty::ST_LINK_LIST || type == VKEP_EventProperty::ST_SIMPLE_LIST);
      if (!isList) {
        std::wstring text;
        if (!m_spEvent->Get(property, text)) continue;
        if (property == KcxTypes::EP_NAME) {
          AddLine(text, true);
        } else {
          AddLine(L"", true);
          AddLine(column->GetTitle() + L": " + text, true);
        }
        continue;
      }
      const auto items = ListItems(value, type);
      if (items.empty()) continue;
      AddLine(L"", true);
      AddLine(column->GetTitle() + L":", true);
      for (const auto& [display, link] : items) AddLine(kBullet + display, false, link);
    }
  }
  // The same out-of-range index that HitTestLink gives for a miss: 4 lines give 5. An index from
  // before the rebuild no longer fits the new lines.
  m_nPressedLine = m_lines.size() + 1;
}

CSize CEventInfoPopup::MeasureLines(CDC& dc, int widthLimit) {
  ClearPinnedState();
  if (m_nBulletWidth == 0) {
    CRect bullet(0, 0, widthLimit, -1);
    dc.DrawText(kBullet, -1, &bullet, kMeasureFlags | DT_SINGLELINE);
    m_nBulletWidth = bullet.Width();
  }
  int height = 0, width = 0;
  for (Line& line : m_lines) {
    CRect measured(0, 0, widthLimit, -1);
    // An empty line is measured as a bullet, so that it gets a line's height and shows as a gap.
    const std::wstring& text = line.text.empty() ? std::wstring(kBullet) : line.text;
    dc.DrawText(text.c_str(), -1, &measured, kMeasureFlags | LineFlags(line.wordWrap));
    line.rect = CRect(0, height, measured.Width(), height + measured.Height());
    height = line.rect.bottom;
    width = std::max(width, static_cast<int>(measured.Width()));
  }
  // With a limit of 300, a width of 340 becomes 300 and one of 4 becomes 10. The inner max keeps
  // the upper bound from dropping below the lower one, which std::clamp does not allow: a limit of
  // 5 gives 10.
  return CSize(std::clamp(width, kLeastTextWidth, std::max(kLeastTextWidth, widthLimit)), height);
}

size_t CEventInfoPopup::HitTestLink(CPoint point) const {
  for (size_t i = 0; i < m_lines.size(); ++i) {
    if (m_lines[i].link.empty()) continue;
    CRect rect = m_lines[i].rect;
    // From text to window coordinates: a line at 48, with the text top at 10 and 20 scrolled away,
    // lies at 38. DrawBubble sets m_nTextTop.
    rect.OffsetRect(m_rcText.left, m_nTextTop - m_nScrollPos);
    rect.left += m_nBulletWidth;
    if (rect.PtInRect(point)) return i;
  }
  return m_lines.size() + 1;
}
