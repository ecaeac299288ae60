// Test helper: a chart object whose whole look is one style of one kind.
#pragma once

#include <memory>

#include "core/engine/chart_object.h"
#include "core/styles/object_style.h"

namespace testing_support {

// Built without a style, it has none and takes none.
class TestChartObject : public CChartObject {
 public:
  explicit TestChartObject(const CGBaseObjectStyle* style = nullptr) : m_Style(style ? style->Copy() : nullptr) {}
  void SetStyle(const CGBaseObjectStyle* style) override {
    if (style == nullptr || !m_Style || style->Type() != m_Style->Type()) return;
    m_Style->CopyData(*style);
  }
  CGBaseObjectStyle* GetStyle() const override { return m_Style ? m_Style->Copy() : nullptr; }
  const CGBaseObjectStyle* Style() const { return m_Style.get(); }

 private:
  std::unique_ptr<CGBaseObjectStyle> m_Style;
};

}  // namespace testing_support
