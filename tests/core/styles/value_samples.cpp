// Test helpers: the member mutators of the appearance bags, drawn from the shared palette.
#include "tests/core/styles/value_samples.h"

namespace value_samples {

namespace {

using P = Palette;

// Null one time in four, else one of three fonts. Fonts() returns a bare pointer without a length,
// so the 3 here has to follow the size of its array by hand. Two of the faces differ only in case.
const LOGFONTW* AnyFont(Seeded& random) { return random.Pick(4) == 0 ? nullptr : &P::Fonts()[random.Pick(3)]; }

}  // namespace

// Font and colour can come out unset, but the alignment is drawn with From and so is always given
// a value, DIR_NONE being one of them.
std::vector<Mutator<CDeviceTextProperties>> TextMutators() {
  return {
      [](CDeviceTextProperties& v, Seeded& r) { v.SetFont(AnyFont(r)); },
      [](CDeviceTextProperties& v, Seeded& r) { v.SetColor(r.OrNone(P::kColors)); },
      [](CDeviceTextProperties& v, Seeded& r) { v.SetAlignment(&r.From(P::kAlignments)); },
  };
}

std::vector<Mutator<CDeviceNodeProperties>> NodeMutators() {
  return {
      [](CDeviceNodeProperties& v, Seeded& r) { v.SetFgColor(r.OrNone(P::kColors)); },
      [](CDeviceNodeProperties& v, Seeded& r) { v.SetFgStyle(r.OrNone(P::kPens)); },
      [](CDeviceNodeProperties& v, Seeded& r) { v.SetNodeType(r.From(P::kNodeTypes)); },
      [](CDeviceNodeProperties& v, Seeded& r) { v.SetShadow(r.OrNone(P::kShadows)); },
  };
}

// Puts the base bag's mutators first and the fill last, so the inherited members draw their
// numbers in the same order as in NodeMutators.
std::vector<Mutator<CDeviceNodePropertiesEx>> NodeExMutators() {
  std::vector<Mutator<CDeviceNodePropertiesEx>> mutators;
  for (const auto& base : NodeMutators()) {
    // The base mutator is captured by copy: the vector it comes from is a temporary that is gone
    // after the loop, while the wrapper lives on in the returned list.
    mutators.push_back([base](CDeviceNodePropertiesEx& v, Seeded& r) { base(v, r); });
  }
  mutators.push_back([](CDeviceNodePropertiesEx& v, Seeded& r) { v.SetFill(r.OrNone(P::kFills)); });
  return mutators;
}

// The two fonts and their two colours are drawn separately from the same palettes, so greater and
// lesser may match or differ. The border visibility comes out as 0, 5 or 10.
std::vector<Mutator<CDeviceAxisProperties>> AxisMutators() {
  return {
      [](CDeviceAxisProperties& v, Seeded& r) { v.SetShadow(r.OrNone(P::kShadows)); },
      [](CDeviceAxisProperties& v, Seeded& r) { v.SetGreaterFont(AnyFont(r)); },
      [](CDeviceAxisProperties& v, Seeded& r) { v.SetLesserFont(AnyFont(r)); },
      [](CDeviceAxisProperties& v, Seeded& r) { v.SetGreaterFontColor(r.OrNone(P::kColors)); },
      [](CDeviceAxisProperties& v, Seeded& r) { v.SetLesserFontColor(r.OrNone(P::kColors)); },
      [](CDeviceAxisProperties& v, Seeded& r) { v.SetBorderVisibility(static_cast<uint32_t>(r.Pick(3) * 5)); },
  };
}

std::vector<Mutator<CTicMarkProperties>> TicMutators() {
  return {
      [](CTicMarkProperties& v, Seeded& r) { v.SetFGColor(r.OrNone(P::kColors)); },
      [](CTicMarkProperties& v, Seeded& r) { v.SetPenStyle(r.OrNone(P::kPens)); },
      [](CTicMarkProperties& v, Seeded& r) {
        // The NaN goes in through the setter, so the recorded answers also cover what SetHeight
        // makes of it.
        const double heights[] = {0, 0.1, P::kNaN};
        v.SetHeight(r.From(heights));
      },
      [](CTicMarkProperties& v, Seeded& r) { v.SetVisibility(r.Pick(2) != 0); },
  };
}

// Outer and inner pens share one palette. With three pens and the unset state to choose from, a
// connector often has the same pen twice, and two connectors often differ in one pen only.
std::vector<Mutator<CConnectorProperties>> ConnectorMutators() {
  return {
      [](CConnectorProperties& v, Seeded& r) { v.SetOuterPenStyle(r.OrNone(P::kPens)); },
      [](CConnectorProperties& v, Seeded& r) { v.SetInnerPenStyle(r.OrNone(P::kPens)); },
      [](CConnectorProperties& v, Seeded& r) { v.SetOuterPenColor(r.OrNone(P::kColors)); },
      [](CConnectorProperties& v, Seeded& r) { v.SetInnerPenColor(r.OrNone(P::kColors)); },
      [](CConnectorProperties& v, Seeded& r) { v.SetShape(r.OrNone(P::kConnectorShapes)); },
  };
}

// With a single member, changing one member of a copy and drawing a fresh value come to the same
// thing. Four fills and the unset state leave at most five different looks, so equal pairs are
// frequent.
std::vector<Mutator<CGBackgroundProperties>> BackgroundMutators() {
  return {[](CGBackgroundProperties& v, Seeded& r) { v.SetFill(r.OrNone(P::kFills)); }};
}

// Adding stands before removing, so a fresh value has a swatch when the removal comes. The index
// is drawn from 0 to 2 whatever the number of swatches, so RemoveSwatch has to cope with one that
// is past the end.
std::vector<Mutator<CGLegendItemProperties>> LegendItemMutators() {
  return {
      [](CGLegendItemProperties& v, Seeded& r) { v.SetVisibility(r.Pick(2) != 0); },
      [](CGLegendItemProperties& v, Seeded& r) { v.AddSwatch(&r.From(P::kFills)); },
      [](CGLegendItemProperties& v, Seeded& r) { v.RemoveSwatch(r.Pick(3)); },
  };
}

std::vector<Mutator<CGAnnotationProperties>> AnnotationBagMutators() {
  return {[](CGAnnotationProperties& v, Seeded& r) { v.SetShadow(r.OrNone(P::kShadows)); }};
}

std::vector<Mutator<CGEventProperties>> EventBagMutators() {
  return {[](CGEventProperties& v, Seeded& r) { v.SetShadow(r.OrNone(P::kShadows)); }};
}

// Each member is unset one time in three, independently of the other, so about one fresh bag in
// nine has neither shadow nor shape.
std::vector<Mutator<CGFlagEventProperties>> FlagEventBagMutators() {
  return {
      [](CGFlagEventProperties& v, Seeded& r) { v.SetShadow(r.OrNone(P::kShadows)); },
      [](CGFlagEventProperties& v, Seeded& r) { v.SetShape(r.OrNone(P::kFlagShapes)); },
  };
}

}  // namespace value_samples
