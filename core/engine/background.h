// CGBackground: the chart's background area, painted with the chart's background fill.
#pragma once

#include "core/devices/chart_object.h"
#include "core/devices/device_node.h"
#include "core/foundations/kcx_object.h"
#include "core/styles/background_properties.h"

class CDC;
class CDeviceImage;

// The background has no rectangle of its own: the chart hands it the area at each drawing, and it
// reads as an empty rectangle that does not move. Its node only draws; it is neither copied nor
// journaled. Undo record (type 40): the fill's record.
class CGBackground : public CGBackgroundProperties, public CChartObject, public cKCXobject {
 public:
  CGBackground();
  // The fill (shared) and the journal identity.
  CGBackground(const CGBackground& other);
  CGBackground& operator=(const CGBackground& other);
  CGBackground& operator=(const CGBackgroundProperties& properties);
  ~CGBackground() override;

  // A fill set again tries its picture again, even after a failure.
  void SetFill(const CFillStyle* fill) override;

  // Takes the fill of a background style; any other style changes nothing.
  void SetStyle(const CGBaseObjectStyle* style) override;
  CGBaseObjectStyle* GetStyle() const override;
  operator CTRect<double>() const override { return CTRect<double>(0, 0, 0, 0); }
  void Offset(const double&, const double&) override {}
  // No fill; the node forgets its look.
  void Clear() override;

  // Fills area (inches) as a plain rectangle without outline; origin (inches) is the part of the chart
  // the context shows, its top-left at the context's origin; clip takes no part.
  void Draw(CDC* dc, const CTRect<double>& area, const CTRect<double>& clip, const CTRect<double>& origin);
  // The fill's picture, loaded by the last drawing; null unless the fill is a picture fill.
  CDeviceImage* GetImage();

  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CGBackground"; }

 private:
  CDeviceNode m_Node{KcxTypes::KCX_CDeviceNode};
};
