// CGTitle: the title of a chart, an annotation that takes title styles.
#pragma once

#include "core/engine/annotation.h"

// Journal type 51, its text expanding "@" functions.
class CGTitle : public CGAnnotation {
 public:
  CGTitle() : CGAnnotation(true, KcxTypes::KCX_CGTitle) {}
  CGTitle(const CGTitle&) = default;
  CGTitle& operator=(const CGTitle&) = default;
  ~CGTitle() override = default;

  // The rectangle alone: the text box keeps its place and lines until the chart lays it out.
  CGTitle& operator=(const CTRect<double>& rect);
  using CGAnnotation::operator=;

  // A title style gives the shadow, the frame's look and the text's look; any other style, an
  // annotation or footer style among them, changes nothing.
  void SetStyle(const CGBaseObjectStyle* style) override;
  CGBaseObjectStyle* GetStyle() const override;
};
