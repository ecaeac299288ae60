// Test helpers for text layout: a CDC on a white picture in memory with a 16-pixel "Arial" (Liberation
// Sans) selected, a target that counts the text drawing reaching its surface, and a literal model of
// line breaking to check the fast one against.
#pragma once

#include <cwctype>
#include <algorithm>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "core/foundations/line_desc.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "tests/support/log_font.h"

namespace layout_test {

inline LOGFONTW Arial(LONG pixels) {
  return testing_support::LogFont(
      {.face = L"Arial", .height = -pixels, .weight = FW_NORMAL, .charSet = DEFAULT_CHARSET});
}

// A picture in memory; when counting, every text drawing operation that reaches it is counted (a cairo
// observer in front of it).
class CountingTarget : public gdi::Target {
 public:
  CountingTarget(int width, int height, bool counting) : image_(width, height) {
    if (!counting) {
      cr_ = cairo_create(image_.Surface());
      return;
    }
    observer_ = cairo_surface_create_observer(image_.Surface(), CAIRO_SURFACE_OBSERVER_NORMAL);
    cairo_surface_observer_add_glyphs_callback(observer_, &CountingTarget::OnGlyphs, this);
    cr_ = cairo_create(observer_);
  }
  ~CountingTarget() override {
    cairo_destroy(cr_);
    if (observer_) cairo_surface_destroy(observer_);
  }
  cairo_t* Context() override { return cr_; }
  const gdi::DeviceCaps& Caps() const override { return image_.Caps(); }
  COLORREF Pixel(int x, int y) {
    cairo_surface_flush(cairo_get_target(cr_));
    return image_.Pixel(x, y);
  }
  int textOperations = 0;

 private:
  static void OnGlyphs(cairo_surface_t*, cairo_surface_t*, void* self) {
    ++static_cast<CountingTarget*>(self)->textOperations;
  }
  gdi::ImageTarget image_;
  cairo_surface_t* observer_ = nullptr;
  cairo_t* cr_ = nullptr;
};

struct Canvas {
  explicit Canvas(int width = 600, int height = 200, LONG fontPixels = 16, bool countTextCalls = false)
      : target(std::make_shared<CountingTarget>(width, height, countTextCalls)) {
    dc.CreateOnTarget(target);
    const LOGFONTW lf = Arial(fontPixels);
    font.CreateFontIndirect(&lf);
    previous = dc.SelectObject(&font);
  }
  ~Canvas() { dc.SelectObject(previous); }

  int Extent(const std::wstring& text) { return dc.GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx; }
  int Height() { return dc.GetTextExtent(L"X", 1).cy; }
  // The leftmost and rightmost columns with ink in rows [top, bottom); (-1, -1) without ink.
  std::pair<int, int> InkColumns(int top, int bottom) {
    int left = -1, right = -1;
    for (int x = 0; x < target->Caps().width; ++x)
      for (int y = top; y < bottom; ++y)
        if (target->Pixel(x, y) != RGB(255, 255, 255)) {
          if (left < 0) left = x;
          right = x;
          break;
        }
    return {left, right};
  }
  std::pair<int, int> InkRows() {
    int top = -1, bottom = -1;
    for (int y = 0; y < target->Caps().height; ++y)
      for (int x = 0; x < target->Caps().width; ++x)
        if (target->Pixel(x, y) != RGB(255, 255, 255)) {
          if (top < 0) top = y;
          bottom = y;
          break;
        }
    return {top, bottom};
  }

  std::shared_ptr<CountingTarget> target;
  CDC dc;
  CFont font;
  CFont* previous = nullptr;
};

// The breaking rules taken literally: every fit measures the rest of the text, a too wide word widens
// the rectangle to that line and starts over, and without word wrap the rectangle widens by 100 at a
// time. Slow, and only for small texts.
struct NaiveLayout {
  int count = 0;
  RECT rect{};
  std::vector<std::pair<int, int>> lines;  // first, last
};

inline int NaiveFit(CDC& dc, const std::wstring& t, int& start, int maximum, SIZE& size) {
  const int n = static_cast<int>(t.size());
  int s = start;
  while (s < n && std::iswspace(t[s])) ++s;
  size = {0, 0};
  if (s >= n) return -(s - start);
  start = s;
  INT fit = 0;
  ::GetTextExtentExPointW(dc.m_hAttribDC, t.data() + s, n - s, maximum, &fit, nullptr, nullptr);
  int end = -1, brk = -1;
  for (int k = s + 1; fit >= 1 && k <= s + fit && k < n; ++k) {
    if (t[k] == L'\n' || t[k] == L'\r') {
      end = k;
      break;
    }
    if (std::iswspace(t[k])) {
      brk = k;
    } else if (std::wstring(L",-;?\\/").find(t[k]) != std::wstring::npos) {
      brk = k + 1;
    }
  }
  if (end < 0 && brk >= 0 && s + fit < n) {
    end = brk;
    while (t[end - 1] == L' ') --end;
  }
  if (end < 0) end = std::min(s + fit + 1, n);
  if (end > s) ::GetTextExtentPoint32W(dc.m_hAttribDC, t.data() + s, end - s, &size);
  return end - s;
}

inline NaiveLayout NaiveBreak(CDC& dc, const std::wstring& t, RECT rect, bool wrap) {
  NaiveLayout out;
  const int n = static_cast<int>(t.size());
  rect.bottom = rect.top;
  int widest = 0, p = 0;
  while (p < n) {
    while (p < n && (t[p] == L'\n' || t[p] == L'\r')) ++p;
    if (p >= n) break;
    int s = p;
    SIZE size;
    int len = NaiveFit(dc, t, s, rect.right - rect.left, size);
    if (len <= 0) break;
    widest = std::max<int>(widest, size.cx);
    if (!wrap) {
      while (s + len < n && t[s + len] != L'\n' && t[s + len] != L'\r') {
        rect.right += 100;
        s = p;
        len = NaiveFit(dc, t, s, rect.right - rect.left, size);
        widest = std::max<int>(widest, size.cx);
      }
      out.count = 1;
      rect.bottom = rect.top + size.cy;
      out.lines = {{s, s + len - 1}};
      break;
    }
    ++out.count;
    out.lines.push_back({s, s + len - 1});
    if (size.cx > rect.right - rect.left) {
      rect.right = rect.left + size.cx;
      out.count = 0;
      out.lines.clear();
      rect.bottom = rect.top;
      p = 0;
      continue;
    }
    rect.bottom += size.cy;
    p = s + len;
  }
  rect.right = rect.left + widest;
  out.rect = rect;
  return out;
}

}  // namespace layout_test
