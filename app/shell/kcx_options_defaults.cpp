// CKcxOptions::ResetToDefaults: the chart style defaults made from the format bundle's presets. It lives
// beside the bundle because it is the one member of the record that needs the application's bundle.
#include "app/shell/preferences_bundle.h"
#include "core/engine/kcx_options.h"
#include "core/styles/pools.h"

void CKcxOptions::ResetToDefaults() {
  // Before the core library has started there are no pools to refer into.
  CPools* pooled = GetPools();
  if (!pooled) return;
  CPreferencesBundle bundle;
  bundle.SetDefaultTimeScale();
  bundle.SetDefaultTitle();
  bundle.SetDefaultFooterText();
  bundle.SetDefaultEventShape();
  bundle.SetDefaultEventFill();
  bundle.SetDefaultEventFont();
  bundle.ResetChartPageDefaults();
  bundle.SetDefaultAnnotationShape();
  bundle.SetDefaultAnnotationFill();
  bundle.SetDefaultAnnotationText();
  bundle.ApplyToChartOptions(*this);
  CPools& pools = *pooled;
  m_IconBoxType = pools.m_NodeTypes.Add(NODE_RECTANGLE);
  m_bOptionFlag = true;
  m_nYearsPerTic = 0;
  // The chart bar takes the event look as its pooled entries now hold it.
  m_ChartBarFontColor = pools.m_Colors[m_BodyFontColor];
  m_ChartBarLineColor = pools.m_Colors[m_EventBorderColor];
  m_ChartBarFillColor = pools.m_Colors[m_EventFillColor];
}
