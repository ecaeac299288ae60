// The chart style defaults' built-in values.
#include "app/shell/chart_options_reset.h"

#include "app/resources/resource_ids.h"
#include "core/devices/library_strings.h"
#include "core/engine/kcx_options.h"
#include "core/engine/kcx_options_built_in.h"
#include "core/styles/pools.h"
#include "platform/mfc/resources.h"

void ResetChartOptionsToDefaults(CKcxOptions& options) {
  // Before the core library has started there are no pools to refer into.
  if (!GetPools()) return;
  SetBuiltInChartStyle(options);
  options.m_HeaderText = LoadStringResource(IDS_CHART_UNTITLED);
  options.m_FooterText = GenerateCopyright(LoadStringResource(IDS_PRODUCT_NAME));
}
