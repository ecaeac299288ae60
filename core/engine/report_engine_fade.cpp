// The chart base's faded frame layers: each object dimmed in place, drawn, and put back as it was.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/engine/report_engine.h"
#include "core/styles/object_styles.h"

namespace {

using StylePtr = std::unique_ptr<CGBaseObjectStyle>;

// Dims objects for one faded draw and puts them back when it ends, however the draw ends. Dimming goes
// through the objects' looks, which are lossy: a look gives a box without a fill an empty one and a
// legend cap one swatch. So each object's whole look and each box's own fill are kept as they were and
// put back last, after the colour lists; every keep is recorded before its object is changed, so a
// failure half way still puts back what was touched.
class FadedLook {
 public:
  explicit FadedLook(double fade) : m_Fade(fade), m_Intensity(static_cast<uint8_t>(static_cast<int>(fade * 255))) {}
  FadedLook(const FadedLook&) = delete;
  FadedLook& operator=(const FadedLook&) = delete;
  ~FadedLook() {
    for (const auto& undo : m_ColourUndos) undo();
    for (const auto& [object, style] : m_Looks) object->SetStyle(style.get());
    for (const auto& [node, fill] : m_Fills) node->SetFill(fill ? &*fill : nullptr, false);
  }

  // An annotation, the title or the footer: the picture fills of its look at the intensity, then its
  // frame's and its text's colours.
  void Annotation(CGAnnotation& annotation) {
    KeepFill(annotation.GetNode());
    KeepLook(annotation);
    DimPictureFills(annotation);
    DimColours(annotation.GetNode());
    DimColours(annotation.GetText());
  }

  void Legend(CGLegend& legend) {
    KeepFill(legend.GetFrame());
    KeepLook(legend);
    DimPictureFills(legend);
    DimColours(legend);
  }

  // A picture: the picture level of its look at the intensity, then its frame's colours.
  void Image(CGImage& image) {
    KeepFill(image.GetNode());
    KeepLook(image);
    DimPictureLevel(image);
    DimColours(image.GetNode());
  }

  // Once every object is dimmed, before drawing: a box that had no fill loses the empty one dimming gave
  // it, which would otherwise show the frame and shadow of a frameless annotation.
  void DropAddedFills() {
    for (const auto& [node, fill] : m_Fills) {
      if (!fill) node->SetFill(nullptr, false);
    }
  }

 private:
  void KeepFill(CDeviceNode& node) {
    const CFillStyle* fill = node.GetFill();
    m_Fills.emplace_back(&node, fill ? std::optional<CFillStyle>(*fill) : std::nullopt);
  }

  void KeepLook(CChartObject& object) {
    StylePtr style(object.GetStyle());
    if (style) m_Looks.emplace_back(&object, std::move(style));
  }

  // A look without picture fills is left alone, sparing the object the losses of a round trip.
  void DimPictureFills(CChartObject& object) {
    const StylePtr style(object.GetStyle());
    if (!style) return;
    ARRAY<CFillStyle> fills;
    style->GetFills(fills);
    bool dimmed = false;
    for (int32_t i = 0; i < fills.Length(); ++i) {
      if (fills[i].m_nKind != CFillStyle::FILL_PICTURE) continue;
      fills[i].m_nFadeLevel = m_Intensity;
      dimmed = true;
    }
    if (!dimmed) return;
    style->SetFills(fills);
    object.SetStyle(style.get());
  }

  void DimPictureLevel(CGImage& image) {
    const StylePtr style(image.GetStyle());
    if (CGImageStyle* picture = CGImageStyle::FromStyle(style.get())) {
      CImagePropertySet set = picture->Get();
      set.m_PictureLevel = m_Intensity;
      picture->Set(set);
    }
    image.SetStyle(style.get());
  }

  template <class Part>
  void DimColours(Part& part) {
    ARRAY<COLORREF> saved;
    part.GetColors(saved);
    m_ColourUndos.push_back([&part, saved] { part.SetColors(saved, 0); });
    ARRAY<COLORREF> dimmed(saved);
    CReportEngine::CreateFadeColors(dimmed, m_Fade);
    part.SetColors(dimmed, 0);
  }

  double m_Fade;
  uint8_t m_Intensity;
  std::vector<std::function<void()>> m_ColourUndos;
  std::vector<std::pair<CChartObject*, StylePtr>> m_Looks;
  std::vector<std::pair<CDeviceNode*, std::optional<CFillStyle>>> m_Fills;
};

}  // namespace

void CReportEngine::DrawTitleAndFooters(double fade, CDC* dc, CRect* paint, CRect* view) {
  FadedLook look(fade);
  look.Annotation(GetTitle());
  look.Annotation(GetFooter());
  look.Legend(m_Legend);
  look.DropAddedFills();
  DrawTitleAndFooters(dc, paint, view);
}

void CReportEngine::DrawAnnotations(double fade, CDC* dc, CRect* paint, CRect* view, long first, long last) {
  FadedLook look(fade);
  for (int32_t i = 0; i < m_Annotations.Length(); ++i) look.Annotation(m_Annotations[i]);
  look.DropAddedFills();
  DrawAnnotations(dc, paint, view, first, last);
}

void CReportEngine::DrawImages(double fade, CDC* dc, CRect* paint, CRect* view, long first, long last) {
  FadedLook look(fade);
  for (int32_t i = 0; i < m_Images.Length(); ++i) look.Image(m_Images[i]);
  look.DropAddedFills();
  DrawImages(dc, paint, view, first, last);
}
