// CGFooter: the footer of a chart, an annotation that takes footer styles.
#pragma once

#include "core/engine/annotation.h"

// Journal type 52, its text expanding "@" functions.
class CGFooter : public CGAnnotation {
 public:
  CGFooter() : CGAnnotation(true, KcxTypes::KCX_CGFooter) {}
  CGFooter(const CGFooter&) = default;
  CGFooter& operator=(const CGFooter&) = default;
  ~CGFooter() override = default;

  // The rectangle alone: the chart lays the footer's text out itself.
  CGFooter& operator=(const CTRect<double>& rect);
  using CGAnnotation::operator=;

  // A footer style gives the shadow, the frame's look and the text's look; any other style, an
  // annotation or title style among them, changes nothing.
  void SetStyle(const CGBaseObjectStyle* style) override;
  CGBaseObjectStyle* GetStyle() const override;
};
