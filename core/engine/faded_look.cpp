// FadedLook: each object dimmed in place for a faded draw, and put back as it was.
#include "core/engine/faded_look.h"

#include "core/axis/device_axis.h"
#include "core/engine/annotation.h"
#include "core/engine/background.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/legend.h"
#include "core/engine/placed_image.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_event.h"
#include "core/styles/object_styles.h"

// The product is truncated, so a fade of 0.5 gives 127 and 1.0 gives 255; the fade has to lie
// between 0 and 1 to fit the byte.
FadedLook::FadedLook(double fade) : m_Fade(fade), m_Intensity(static_cast<uint8_t>(static_cast<int>(fade * 255))) {}

// Fills go back last, so that the kept fill, or none, replaces whatever SetStyle leaves on a node.
// The undos and setters hold references, so every dimmed object must outlive this one. Undos run
// in the order they were saved: an object handed over twice would end with its already dimmed
// colours.
FadedLook::~FadedLook() {
  for (const auto& undo : m_ColourUndos) undo();
  for (const auto& [object, style] : m_Looks) object->SetStyle(style.get());
  for (const KeptFill& kept : m_Fills) kept.set(kept.fill ? &*kept.fill : nullptr);
}

void FadedLook::Annotation(CGAnnotation& annotation) {
  // The fill and the look are saved before anything is dimmed; saved later, they would hold the
  // faded state.
  KeepFill(annotation.GetNode());
  KeepLook(annotation);
  DimPictureFills(annotation);
  DimColours(annotation.GetNode());
  DimColours(annotation.GetText());
}

void FadedLook::Legend(CGLegend& legend) {
  KeepFill(legend.GetFrame());
  KeepLook(legend);
  DimPictureFills(legend);
  DimColours(legend);
}

void FadedLook::Image(CGImage& image) {
  KeepFill(image.GetNode());
  KeepLook(image);
  DimPictureLevel(image);
  DimColours(image.GetNode());
}

void FadedLook::Background(CGBackground& background) {
  // The background's fill is reached through its own setter, and a picture fill is dimmed right
  // here because no style is taken from the background.
  KeepFill(background.GetFill(), [&background](const CFillStyle* fill) { background.SetFill(fill); }, true);
  DimColours(background);
}

void FadedLook::Axis(CDeviceAxis& axis) {
  KeepFill(axis.GetFill(), [&axis](const CFillStyle* fill) { axis.SetFill(fill); }, true);
  DimColours(axis);
}

// A bar event's style is neither kept nor set; only its node's fill and the colours of its caption
// and node are put back.
void FadedLook::Event(CGEVENT& event) {
  KeepFill(event.GetNode());
  DimColours(event.GetText());
  DimColours(event.GetNode());
}

void FadedLook::Flag(CGFlagEvent& flag) {
  KeepFill(flag.Head().m_Node);
  KeepFill(flag.Body().m_Node);
  KeepLook(flag);
  DimPictureFills(flag);
  // A flag lists its colours as unsigned longs.
  ARRAY<unsigned long> saved;
  flag.GetColors(saved);
  // The lambda holds its own copy of the colours, since the local array is gone by the time the
  // destructor runs it.
  m_ColourUndos.push_back([&flag, saved] { flag.SetColors(saved, 0); });
  ARRAY<COLORREF> dimmed;
  for (int32_t i = 0; i < saved.Length(); ++i) dimmed.Insert(static_cast<COLORREF>(saved[i]));
  CReportEngine::CreateFadeColors(dimmed, m_Fade);
  ARRAY<unsigned long> faded;
  for (int32_t i = 0; i < dimmed.Length(); ++i) faded.Insert(dimmed[i]);
  flag.SetColors(faded, 0);
}

// Takes off fills from objects that had none when they were kept; the others stay as they are. The
// records remain, so the destructor still restores everything.
void FadedLook::DropAddedFills() {
  for (const KeptFill& kept : m_Fills) {
    if (!kept.fill) kept.set(nullptr);
  }
}

void FadedLook::KeepFill(const CFillStyle* fill, FillSetter set, bool dimPicture) {
  // An empty optional records that there was no fill, which the destructor restores by passing
  // null.
  m_Fills.push_back({set, fill ? std::optional<CFillStyle>(*fill) : std::nullopt});
  if (!dimPicture || !fill || fill->m_nKind != CFillStyle::FILL_PICTURE) return;
  // The fade level is set on a copy, so the object's fill changes only through its setter.
  CFillStyle dimmed = *fill;
  dimmed.m_nFadeLevel = m_Intensity;
  set(&dimmed);
}

void FadedLook::KeepFill(CDeviceNode& node) {
  // Passes false because a node's picture fill is not dimmed here; for annotations, legends and
  // flags that goes through the style in DimPictureFills.
  KeepFill(node.GetFill(), [&node](const CFillStyle* fill) { node.SetFill(fill, false); }, false);
}

void FadedLook::KeepLook(CChartObject& object) {
  StylePtr style(object.GetStyle());
  // An object without a style gets no record, so the destructor does not call SetStyle on it.
  if (style) m_Looks.emplace_back(&object, std::move(style));
}

// A look without picture fills is left alone, sparing the object the losses of a round trip.
void FadedLook::DimPictureFills(CChartObject& object) {
  // A second style, separate from the one KeepLook stored, so changing its fills leaves the saved
  // look untouched.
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

void FadedLook::DimPictureLevel(CGImage& image) {
  const StylePtr style(image.GetStyle());
  if (CGImageStyle* picture = CGImageStyle::FromStyle(style.get())) {
    // The property set is changed as a whole and written back, which keeps the picture's other
    // properties.
    CImagePropertySet set = picture->Get();
    set.m_PictureLevel = m_Intensity;
    picture->Set(set);
  }
  image.SetStyle(style.get());
}

// Serves any part with GetColors and SetColors over COLORREF arrays; a flag's unsigned long lists
// need the conversion in Flag.
template <class Part>
void FadedLook::DimColours(Part& part) {
  ARRAY<COLORREF> saved;
  part.GetColors(saved);
  m_ColourUndos.push_back([&part, saved] { part.SetColors(saved, 0); });
  ARRAY<COLORREF> dimmed(saved);
  CReportEngine::CreateFadeColors(dimmed, m_Fade);
  part.SetColors(dimmed, 0);
}
