// A chart view drawn as its window shows it, onto a picture the size of its client area.
#pragma once

#include <memory>

#include "app/mainwnd/base_chart_view.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"

namespace frametest {

inline std::shared_ptr<gdi::ImageTarget> PaintClientArea(CBaseChartView& view) {
  CRect client;
  view.GetClientRect(&client);
  auto picture = std::make_shared<gdi::ImageTarget>(client.Width(), client.Height());
  CDC dc;
  dc.CreateOnTarget(picture);
  view.OnDraw(&dc);
  return picture;
}

}  // namespace frametest
