// ChartThumbnailCache: the chart list's thumbnails, one per chart view, at most 33, the oldest freed
// first; and the picture of the working copy, rendered again only when something journaled changed.
#pragma once

#include <cstdint>
#include <deque>

#include "core/devices/image_layer.h"
#include "platform/win/rect.h"

class CChartView;
class CReportEngine;

class ChartThumbnailCache {
 public:
  static constexpr size_t kMaxEntries = 33;

  ChartThumbnailCache() = default;
  ChartThumbnailCache(const ChartThumbnailCache&) = delete;
  ChartThumbnailCache& operator=(const ChartThumbnailCache&) = delete;
  ~ChartThumbnailCache() { Clear(); }

  // The view's thumbnail of the chart at size pixels, rendered on first use (holding no bitmap when the
  // chart cannot be rendered). Owned by the cache until the entry is dropped.
  pBITMAPHANDLE ThumbnailOf(const CChartView* view, CReportEngine& chart, CSize size);
  // The working copy's thumbnail for the selected view: rendered again only when the view, the chart,
  // the size or the journal (a new transaction, an undo or a redo) changed since the last render.
  pBITMAPHANDLE WorkingThumbnail(const CChartView* selected, CReportEngine& chart, CSize size);

  void Drop(const CChartView* view);
  void Clear();
  bool Holds(const CChartView* view) const;
  size_t Count() const { return m_entries.size(); }
  // Renders so far, for the list's own checks of its cost.
  int Renders() const { return m_nRenders; }

 private:
  struct Entry {
    _BITMAPHANDLE picture;
    const CChartView* view = nullptr;
  };
  // What the working picture was rendered from.
  struct WorkingStamp {
    const CChartView* selected = nullptr;
    const CReportEngine* chart = nullptr;
    CSize size;
    int64_t cursor = 0, undoHead = 0;  // where the journal stands: every write, undo and redo moves them
    bool operator==(const WorkingStamp&) const = default;
  };
  void Render(CReportEngine& chart, CSize size, _BITMAPHANDLE& picture);

  std::deque<Entry> m_entries;  // oldest first
  _BITMAPHANDLE m_working;
  WorkingStamp m_workingStamp;
  bool m_bWorkingValid = false;  // the working picture has been rendered (or tried) for the stamp
  int m_nRenders = 0;
};
