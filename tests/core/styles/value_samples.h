// Test helpers: seeded samples of every appearance value, property bag and property set, each built from
// a few values per member so that equal and nearly equal pairs are common.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/styles/connector_property_set.h"
#include "core/styles/property_sets.h"
#include "tests/support/started_library.h"

namespace value_samples {

// splitmix64: the same numbers with every compiler and library, which the standard distributions are not.
class Seeded {
 public:
  explicit Seeded(uint64_t seed) : m_state(seed) {}

  uint64_t Next() {
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Pick(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  template <class T, size_t N>
  const T& From(const T (&values)[N]) {
    return values[Pick(static_cast<int>(N))];
  }
  // Null (the member unset) one time in three, else one of the values.
  template <class T, size_t N>
  const T* OrNone(const T (&values)[N]) {
    return Pick(3) == 0 ? nullptr : &From(values);
  }

 private:
  uint64_t m_state;
};

// At most four values per pool: every pooled item then lives in the pool's first block of five, so the
// order of identifiers, which follows item addresses, does not depend on where the allocator puts blocks.
struct Palette {
  static constexpr double kNaN = NAN;
  static inline const COLORREF kColors[] = {0x000010, 0x000020, 0x203040, 0xFFFFFF};
  static inline const CPenStyle kPens[] = {CPenStyle(0, CPenStyle::kOnePoint), CPenStyle(2, 2 * CPenStyle::kOnePoint),
                                           CPenStyle(CPenStyle::kNoPen, 3 * CPenStyle::kOnePoint)};
  static inline const NODE_TYPE kNodeTypes[] = {NODE_RECTANGLE, NODE_ARROW, NODE_ROUNDED_RECTANGLE};
  static inline const CShadow kShadows[] = {CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT),
                                            CShadow::GetStandardShadow(DIR_TOP_LEFT),
                                            CShadow()};  // no offset: counts as no shadow
  static inline const CFillStyle kFills[] = {testing_support::Fill(CFillStyle::FILL_SOLID, 0x70),
                                             testing_support::Fill(CFillStyle::FILL_GRADIENT, 0x70, 0x80),
                                             testing_support::Fill(CFillStyle::FILL_NONE, 0),
                                             testing_support::Fill(CFillStyle::FILL_SOLID, 0xFFFFFF)};
  static inline const CFlagEventShape kFlagShapes[] = {CFlagEventShape(FLAG_SHAPE_RECT),
                                                       CFlagEventShape(FLAG_SHAPE_TAB_FIT),
                                                       CFlagEventShape(FLAG_SHAPE_ROUNDED_BODY_IN_HEAD)};
  static inline const CConnectorShape kConnectorShapes[] = {
      CConnectorShape::m_StdShapes[1], CConnectorShape::m_StdShapes[4],
      CConnectorShape(CTSize<double>(kNaN, 0.1), 0, true, true)};
  static inline const DIRECTION kAlignments[] = {DIR_NONE, DIR_CENTRE, DIR_LEFT, DIR_TOP_RIGHT};

  static const LOGFONTW* Fonts() {
    static const LOGFONTW fonts[] = {Font(L"Arial", 9), Font(L"arial", 9), Font(L"Tahoma", 12)};
    return fonts;
  }
  static LOGFONTW Font(const wchar_t* face, LONG height) {
    LOGFONTW font{};
    font.lfHeight = height;
    SetFaceName(font, face);
    return font;
  }
};

// One way to change one member of a V at random.
template <class V>
using Mutator = std::function<void(V&, Seeded&)>;

// The bags, one mutator a member (the pure values' fields likewise); a set's mutators give one member a
// whole new random look.
std::vector<Mutator<CDeviceTextProperties>> TextMutators();
std::vector<Mutator<CDeviceNodeProperties>> NodeMutators();
std::vector<Mutator<CDeviceNodePropertiesEx>> NodeExMutators();
std::vector<Mutator<CDeviceAxisProperties>> AxisMutators();
std::vector<Mutator<CTicMarkProperties>> TicMutators();
std::vector<Mutator<CConnectorProperties>> ConnectorMutators();
std::vector<Mutator<CGBackgroundProperties>> BackgroundMutators();
std::vector<Mutator<CGLegendItemProperties>> LegendItemMutators();
std::vector<Mutator<CGAnnotationProperties>> AnnotationBagMutators();
std::vector<Mutator<CGEventProperties>> EventBagMutators();
std::vector<Mutator<CGFlagEventProperties>> FlagEventBagMutators();

// Every mutator applied once, to a default value.
template <class V>
V Random(const std::vector<Mutator<V>>& mutators, Seeded& random) {
  V value;
  for (const auto& mutate : mutators) mutate(value, random);
  return value;
}

// A mutator that gives member `member` of a set a new random look from the member type's mutators.
template <class Set, class M>
Mutator<Set> Renew(M Set::*member, std::vector<Mutator<M>> (*mutators)()) {
  return [member, mutators](Set& set, Seeded& random) { set.*member = Random(mutators(), random); };
}

// count values: the default one first, then, at random, exact copies of earlier ones, earlier ones with one
// member changed, and fresh random ones.
template <class V>
std::vector<V> Sample(const std::vector<Mutator<V>>& mutators, uint64_t seed, int count) {
  Seeded random(seed);
  std::vector<V> sample;
  sample.reserve(static_cast<size_t>(count));
  sample.emplace_back();
  while (static_cast<int>(sample.size()) < count) {
    const int kind = random.Pick(3);
    if (kind == 2) {
      sample.push_back(Random(mutators, random));
      continue;
    }
    V value = sample[static_cast<size_t>(random.Pick(static_cast<int>(sample.size())))];
    if (kind == 1) mutators[static_cast<size_t>(random.Pick(static_cast<int>(mutators.size())))](value, random);
    sample.push_back(value);
  }
  return sample;
}

}  // namespace value_samples
