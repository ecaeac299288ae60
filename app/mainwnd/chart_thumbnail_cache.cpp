// Rendering, keeping and dropping the chart list's thumbnails.
#include "app/mainwnd/chart_thumbnail_cache.h"

#include <algorithm>

#include "core/devices/bmp_painter.h"
#include "core/devices/convert_pix.h"
#include "core/foundations/kcx_object.h"

namespace {

// The scale argument of the painter: a thumbnail is the chart reduced by ten at most.
constexpr double kThumbnailScale = 10;

}  // namespace

void ChartThumbnailCache::Render(CReportEngine& chart, CSize size, _BITMAPHANDLE& picture) {
  ++m_nRenders;
  L_FreeBitmap(&picture);
  const double width = ConvertPix::PixToInch(size.cx, nullptr, ConvertPix::AXIS_X);
  const double height = ConvertPix::PixToInch(size.cy, nullptr, ConvertPix::AXIS_Y);
  BmpPainter(&chart).drawThumbnail(&picture, width, height, kThumbnailScale);
}

pBITMAPHANDLE ChartThumbnailCache::ThumbnailOf(const CChartView* view, CReportEngine& chart, CSize size) {
  const auto found = std::find_if(m_entries.begin(), m_entries.end(), [view](const Entry& e) { return e.view == view; });
  if (found != m_entries.end()) return &found->picture;
  if (m_entries.size() >= kMaxEntries) {
    L_FreeBitmap(&m_entries.front().picture);
    m_entries.pop_front();
  }
  // A chart that cannot be rendered keeps its empty entry, so it is not tried again at every paint.
  m_entries.push_back(Entry{{}, view});
  Render(chart, size, m_entries.back().picture);
  return &m_entries.back().picture;
}

pBITMAPHANDLE ChartThumbnailCache::WorkingThumbnail(const CChartView* selected, CReportEngine& chart, CSize size) {
  const WorkingStamp stamp{selected, &chart, size, cKCXobject::cursor(), cKCXobject::undoHead()};
  if (!m_bWorkingValid || !(stamp == m_workingStamp)) {
    Render(chart, size, m_working);
    m_workingStamp = stamp;
    m_bWorkingValid = true;
  }
  return &m_working;
}

void ChartThumbnailCache::Drop(const CChartView* view) {
  const auto found = std::find_if(m_entries.begin(), m_entries.end(), [view](const Entry& e) { return e.view == view; });
  if (found == m_entries.end()) return;
  L_FreeBitmap(&found->picture);
  m_entries.erase(found);
}

void ChartThumbnailCache::Clear() {
  for (Entry& entry : m_entries) L_FreeBitmap(&entry.picture);
  m_entries.clear();
  L_FreeBitmap(&m_working);
  m_bWorkingValid = false;
}

bool ChartThumbnailCache::Holds(const CChartView* view) const {
  return std::any_of(m_entries.begin(), m_entries.end(), [view](const Entry& e) { return e.view == view; });
}
