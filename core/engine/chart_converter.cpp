// A chart of another kind made into a time-line chart with the same objects and event usage.
#include "core/engine/chart_converter.h"

#include "core/axis/device_axis.h"
#include "core/axis/screen_dc.h"
#include "core/engine/time_line_chart.h"
#include "core/events/event_array.h"

bool ChartConverter::ConvertToVuvaZova(const CReportEngine& source, CGVuvaZova& target) {
  target.Clear();
  // Each event of the target's view takes the look of its graphic event in the source's view.
  static_cast<CReportEngine&>(target) = source;

  // A time line lists its top axis, then its bottom axis; the assignment copied only the top one.
  ARRAY<CChartObject*> axes;
  target.GetAxis(axes);
  CDeviceAxis& top = dynamic_cast<CDeviceAxis&>(*axes[0]);
  CDeviceAxis& bottom = dynamic_cast<CDeviceAxis&>(*axes[1]);
  top.top = 0;
  top.bottom = 0;
  bottom = top;
  top.SetAutoArrange(true);
  bottom.SetAutoArrange(true);

  if (EVENT_ARRAY* events = source.GetEventArray()) {
    for (int32_t i = 0; i < events->Length(); ++i) target.SetUseable((*events)[i], source.GetUseable((*events)[i]));
  }
  target.ResetBrosList();

  const CMeasuringDC screen(nullptr);
  target.Create(screen.get());
  return true;
}
