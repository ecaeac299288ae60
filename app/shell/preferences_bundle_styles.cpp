// CPreferencesBundle's style operations: a style is edited as the values of a sample object that
// carries it, loaded from the sample and applied back to it.
#include "app/shell/preferences_bundle.h"
#include "app/shell/program_folders.h"
#include "core/axis/device_axis.h"
#include "core/devices/connector.h"
#include "core/engine/annotation.h"
#include "core/engine/background.h"
#include "core/engine/chart_title.h"
#include "core/engine/footer.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/legend.h"
#include "core/engine/placed_image.h"
#include "core/engine/time_line_event.h"
#include "core/styles/object_style.h"
#include "core/styles/theme.h"

namespace {

// One sample of every kind a style can be set on, made by default for one call and destroyed in the
// reverse order.
struct StyleSamples {
  CGFlagEvent flagEvent;
  CGEVENT event;
  CGAnnotation annotation{true, KcxTypes::KCX_CGAnnotation};
  CGImage picture;
  CDeviceAxis axis;
  CGLegend legend;
  CGTitle title;
  CGFooter footer;
  CGBackground background;
  CConnector connector;

  // The style's sample, carrying the style; null for a type no object takes.
  CChartObject* Carrying(const CGBaseObjectStyle& style) {
    CChartObject* sample = nullptr;
    switch (style.Type()) {
      case CTheme::kFlagEventStyles: sample = &flagEvent; break;
      case CTheme::kBarEventStyles: sample = &event; break;
      case CTheme::kAnnotationStyles: sample = &annotation; break;
      case CTheme::kImageStyles: sample = &picture; break;
      case CTheme::kAxisStyles: sample = &axis; break;
      case CTheme::kLegendStyles: sample = &legend; break;
      case CTheme::kTitleStyles: sample = &title; break;
      case CTheme::kFooterStyles: sample = &footer; break;
      case CTheme::kBackgroundStyles: sample = &background; break;
      case CTheme::kConnectorStyles: sample = &connector; break;
      default: return nullptr;
    }
    sample->SetStyle(&style);
    if (sample == &picture) ShowSamplePicture();
    return sample;
  }

  // The picture installed beside the program, so the picture pages have one to show. A missing file
  // only leaves the sample empty when drawn.
  void ShowSamplePicture() {
    CDeviceNode& node = picture.GetNode();
    CFillStyle fill;
    if (const CFillStyle* own = node.GetFill()) fill = *own;
    fill.m_Picture.m_Path = GetProgramFolder() + L"SampleImg.jpg";
    fill.m_nKind = CFillStyle::FILL_PICTURE;
    node.SetFill(&fill, true);
  }
};

}  // namespace

void CPreferencesBundle::LoadFromStyle(const CGBaseObjectStyle& style) {
  StyleSamples samples;
  if (!samples.Carrying(style)) return;
  switch (style.Type()) {
    case CTheme::kFlagEventStyles: LoadFromFlagEvent(samples.flagEvent); break;
    case CTheme::kBarEventStyles: LoadFromEvent(samples.event); break;
    case CTheme::kAnnotationStyles:
      LoadFromTextBox(samples.annotation);
      m_nKind = BUNDLE_ANNOTATION;
      break;
    case CTheme::kImageStyles: LoadFromPicture(samples.picture.GetNode()); break;
    case CTheme::kAxisStyles: LoadFromTimeScale(samples.axis); break;
    case CTheme::kLegendStyles: LoadFromLegend(samples.legend); break;
    case CTheme::kTitleStyles:
      m_nKind = BUNDLE_TITLE;
      LoadFromTextBox(samples.title);
      break;
    case CTheme::kFooterStyles:
      m_nKind = BUNDLE_FOOTER;
      LoadFromTextBox(samples.footer);
      break;
    case CTheme::kBackgroundStyles: LoadFromBackground(samples.background); break;
    case CTheme::kConnectorStyles: LoadFromConnectors(samples.connector); break;
    default: break;
  }
}

std::unique_ptr<CGBaseObjectStyle> CPreferencesBundle::ApplyToStyle(const CGBaseObjectStyle& style) const {
  StyleSamples samples;
  CChartObject* sample = samples.Carrying(style);
  if (!sample) return nullptr;
  switch (style.Type()) {
    case CTheme::kFlagEventStyles: ApplyToFlagEvent(samples.flagEvent); break;
    case CTheme::kBarEventStyles: ApplyToEvent(samples.event); break;
    // The bundle's kind picks the record, as it did when the bundle was loaded from such a style.
    case CTheme::kAnnotationStyles: ApplyToTextBox(samples.annotation); break;
    case CTheme::kTitleStyles: ApplyToTextBox(samples.title); break;
    case CTheme::kFooterStyles: ApplyToTextBox(samples.footer); break;
    case CTheme::kImageStyles: ApplyToPicture(samples.picture.GetNode()); break;
    case CTheme::kAxisStyles: ApplyToTimeScale(samples.axis); break;
    case CTheme::kLegendStyles: ApplyToLegend(samples.legend); break;
    case CTheme::kBackgroundStyles: ApplyToBackground(samples.background); break;
    case CTheme::kConnectorStyles: ApplyToConnectors(samples.connector); break;
    default: break;
  }
  return std::unique_ptr<CGBaseObjectStyle>(sample->GetStyle());
}
