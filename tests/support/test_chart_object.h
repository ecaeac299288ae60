// Test helper: a chart object of a chosen kind whose whole look is one style and whose place is one rectangle.
#pragma once

#include <memory>

#include "core/devices/chart_object.h"
#include "core/styles/object_style.h"

namespace testing_support {

// Built without a style, it has none and takes none. Clear gives back the style and rectangle it was
// made with.
class TestChartObject : public CChartObject {
 public:
  explicit TestChartObject(const CGBaseObjectStyle* style = nullptr, int32_t kind = CO_ANNOTATION,
                           const CTRect<double>& bounds = CTRect<double>())
      : CChartObject(kind), m_Style(Copy(style)), m_Made(Copy(style)), m_Bounds(bounds), m_MadeBounds(bounds) {}
  TestChartObject(const TestChartObject& other)
      : CChartObject(other), m_Style(Copy(other.m_Style.get())), m_Made(Copy(other.m_Made.get())),
        m_Bounds(other.m_Bounds), m_MadeBounds(other.m_MadeBounds) {}
  TestChartObject& operator=(const TestChartObject& other) {
    CChartObject::operator=(other);
    m_Style = Copy(other.m_Style.get());
    m_Bounds = other.m_Bounds;
    return *this;
  }

  void SetStyle(const CGBaseObjectStyle* style) override {
    if (style == nullptr || !m_Style || style->Type() != m_Style->Type()) return;
    m_Style->CopyData(*style);
  }
  CGBaseObjectStyle* GetStyle() const override { return m_Style ? m_Style->Copy() : nullptr; }
  operator CTRect<double>() const override { return m_Bounds; }
  void Offset(const double& dx, const double& dy) override {
    m_Bounds.left += dx;
    m_Bounds.right += dx;
    m_Bounds.top += dy;
    m_Bounds.bottom += dy;
  }
  void Clear() override {
    m_Style = Copy(m_Made.get());
    m_Bounds = m_MadeBounds;
  }
  const CGBaseObjectStyle* Style() const { return m_Style.get(); }

 private:
  static std::unique_ptr<CGBaseObjectStyle> Copy(const CGBaseObjectStyle* style) {
    return std::unique_ptr<CGBaseObjectStyle>(style ? style->Copy() : nullptr);
  }
  std::unique_ptr<CGBaseObjectStyle> m_Style, m_Made;
  CTRect<double> m_Bounds, m_MadeBounds;
};

}  // namespace testing_support
