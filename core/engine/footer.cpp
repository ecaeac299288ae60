// CGFooter: the footer's rectangle and style.
#include "core/engine/footer.h"

#include "core/styles/object_styles.h"

// Assigning a rectangle changes the footer's position without touching its look, while a style
// reaches the look only when it proves to be a footer style.
CGFooter& CGFooter::operator=(const CTRect<double>& rect) {
  SetRectOnly(rect);
  return *this;
}

void CGFooter::SetStyle(const CGBaseObjectStyle* style) {
  if (const CGFooterStyle* footer = CGFooterStyle::FromStyle(style)) TakeLook(footer->Get());
}

CGBaseObjectStyle* CGFooter::GetStyle() const { return new CGFooterStyle(CAnnotationPropertySet(*this)); }
