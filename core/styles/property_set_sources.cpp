// The property sets built from the chart objects they describe.
#include "core/engine/background.h"
#include "core/engine/placed_image.h"
#include "core/styles/property_sets.h"

// Fills the background and picture sets from chart objects; each constructor calls the matching
// assignment, so construction and later assignment follow one path.
CBackgroundPropertySet::CBackgroundPropertySet(const CGBackground& background) { *this = background; }

CBackgroundPropertySet& CBackgroundPropertySet::operator=(const CGBackground& background) {
  m_Background = background;
  return *this;
}

CImagePropertySet::CImagePropertySet(const CGImage& image) { *this = image; }

CImagePropertySet& CImagePropertySet::operator=(const CGImage& image) {
  const CDeviceNode& node = image.GetNode();
  m_Node = static_cast<const CDeviceNodeProperties&>(node);
  // A picture without a fill leaves the level and flag at the values the set already had.
  if (const CFillStyle* fill = node.GetFill()) {
    m_PictureLevel = fill->m_nFadeLevel;
    m_PictureFlag = fill->m_nBevel;
  }
  return *this;
}
