// The theme's style pools by name, for tests that fill or read one: the pool of each style type code.
#pragma once

namespace testing_support {

struct PoolType {
  static constexpr int kFlagEvent = 0;
  static constexpr int kEvent = 1;
  static constexpr int kAnnotation = 2;
  static constexpr int kImage = 3;
  static constexpr int kAxis = 4;
  static constexpr int kLegend = 5;
  static constexpr int kTitle = 6;
  static constexpr int kFooter = 7;
  static constexpr int kBackground = 8;
  static constexpr int kConnector = 9;
};

}  // namespace testing_support
