#include "app/grid/drop_list_type.h"

#include <algorithm>

std::vector<CString> UGDropListItemsOf(const CString& text) {
  std::vector<CString> items;
  int start = 0;
  for (int end = text.Find(L'\n'); end >= 0; start = end + 1, end = text.Find(L'\n', start)) {
    if (end > start) items.push_back(text.Mid(start, end - start));
  }
  return items;
}

RECT UGDropListRect(const RECT& cell, int widestItem, int itemCount, int fontHeight, const RECT& area) {
  RECT r{};
  r.left = cell.left + 10;
  r.right = cell.right + 10;
  if (r.right - r.left < widestItem + 10) r.right = r.left + widestItem + 10;
  const int shown = std::min(itemCount, kUGDropListMostShown);
  r.top = cell.bottom;
  r.bottom = (shown + 2) * fontHeight + cell.bottom + 2;
  if (r.bottom > area.bottom) {
    const int newBottom = (r.bottom - r.top < area.bottom - area.top) ? cell.top : area.bottom;
    r.top = std::max<LONG>(0, r.top + (newBottom - r.bottom));
    r.bottom = newBottom;
  }
  if (r.right > area.right) {
    r.left = std::max<LONG>(0, r.left - (r.right - area.right));
    r.right = area.right;
  }
  return r;
}
