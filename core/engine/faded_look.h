// FadedLook: dims a chart's objects in place for one faded draw and puts them back when it ends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/foundations/array.h"
#include "core/styles/fill_style.h"
#include "platform/win/types.h"

class CChartObject;
class CDeviceAxis;
class CDeviceNode;
class CGAnnotation;
class CGBackground;
class CGBaseObjectStyle;
class CGEVENT;
class CGFlagEvent;
class CGImage;
class CGLegend;

// Every colour is blended toward white by the fade level and every picture drawn at fade x 255. The
// objects are put back however the draw ends. Dimming through an object's look is lossy: a look gives a
// box without a fill an empty one and a legend cap one swatch. So each object's whole look and each
// fill are kept as they were and put back last, after the colour lists; every keep is recorded before
// its object is changed, so a failure half way still puts back what was touched.
class FadedLook {
 public:
  explicit FadedLook(double fade);
  FadedLook(const FadedLook&) = delete;
  FadedLook& operator=(const FadedLook&) = delete;
  ~FadedLook();

  // An annotation, the title or the footer: the picture fills of its look, then its frame's and its
  // text's colours.
  void Annotation(CGAnnotation& annotation);
  void Legend(CGLegend& legend);
  // A picture: the picture level of its look, then its frame's colours.
  void Image(CGImage& image);
  // The fill's picture and colours.
  void Background(CGBackground& background);
  // The label box's picture fill, then the axis's, tic marks' and label box's colours.
  void Axis(CDeviceAxis& axis);
  // The caption's and the node's colours.
  void Event(CGEVENT& event);
  // The picture fills of its look, then both cells' and the connector's colours.
  void Flag(CGFlagEvent& flag);

  // Once every object is dimmed, before drawing: a box that had no fill loses the empty one dimming gave
  // it, which would otherwise show the frame and shadow of a frameless annotation.
  void DropAddedFills();

 private:
  using StylePtr = std::unique_ptr<CGBaseObjectStyle>;
  using FillSetter = std::function<void(const CFillStyle*)>;
  struct KeptFill {
    FillSetter set;
    std::optional<CFillStyle> fill;
  };

  // Keeps the fill and, when it is a picture fill, sets it again at the fade's intensity.
  void KeepFill(const CFillStyle* fill, FillSetter set, bool dimPicture);
  void KeepFill(CDeviceNode& node);
  void KeepLook(CChartObject& object);
  void DimPictureFills(CChartObject& object);
  void DimPictureLevel(CGImage& image);
  template <class Part>
  void DimColours(Part& part);

  double m_Fade;
  uint8_t m_Intensity;
  std::vector<std::function<void()>> m_ColourUndos;
  std::vector<std::pair<CChartObject*, StylePtr>> m_Looks;
  std::vector<KeptFill> m_Fills;
};
