// CGTitle: the title's rectangle and style.
#include "core/engine/chart_title.h"

#include "core/styles/object_styles.h"

// Sets the title's rectangle alone and exchanges its look with title styles; when FromStyle gives
// null, the look stays.
CGTitle& CGTitle::operator=(const CTRect<double>& rect) {
  SetRectOnly(rect);
  return *this;
}

void CGTitle::SetStyle(const CGBaseObjectStyle* style) {
  if (const CGTitleStyle* title = CGTitleStyle::FromStyle(style)) TakeLook(title->Get());
}

CGBaseObjectStyle* CGTitle::GetStyle() const { return new CGTitleStyle(CAnnotationPropertySet(*this)); }
