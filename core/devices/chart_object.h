// CChartObject: the base of every object a chart places and draws, through which the chart tells the
// objects apart, gives and takes their styles, bounds, moves and resets them.
#pragma once

#include <cstdint>

#include "core/foundations/geometry.h"

class CGBaseObjectStyle;

// What a chart object is, fixed when it is made.
enum CHART_OBJECT_KIND : int32_t {
  CO_FLAG_EVENT = 0,  // CGFlagEvent
  CO_BAR_EVENT = 1,   // CGEVENT
  CO_ANNOTATION = 2,  // CGAnnotation, and through it CGTitle and CGFooter
  CO_PICTURE = 3,     // CGImage
  CO_AXIS = 4,        // CDeviceAxis
  CO_LEGEND = 5,      // CGLegend
  CO_CONNECTOR = 6,   // CConnector
  CO_BACKGROUND = 7,  // CGBackground
};

// The base part holds only the kind; each object keeps its geometry in its own members. Several objects
// have this base second or third, so a CChartObject pointer is converted through the class hierarchy,
// never by taking it for the start of the object.
class CChartObject {
 public:
  CChartObject(const CChartObject&) = default;
  virtual ~CChartObject() = default;

  int32_t GetType() const { return m_nKind; }

  // Applies a style of the object's own kind; a null style or a style of another kind changes nothing.
  virtual void SetStyle(const CGBaseObjectStyle* style) = 0;
  // A new style of the object's kind built from how it looks now, which the caller deletes; null when
  // the object has no style.
  virtual CGBaseObjectStyle* GetStyle() const = 0;
  // The bounding rectangle in inches.
  virtual operator CTRect<double>() const = 0;
  // Moves the object by dx, dy inches.
  virtual void Offset(const double& dx, const double& dy) = 0;
  // Back to the empty, just-made appearance and geometry.
  virtual void Clear() = 0;

 protected:
  explicit CChartObject(int32_t kind) : m_nKind(kind) {}
  // Assigning one object to another copies its look and place, never what it is.
  CChartObject& operator=(const CChartObject&) { return *this; }

 private:
  int32_t m_nKind;
};

// For a chart object that is itself its rectangle (it derives from one): the conversion above answers
// that rectangle. On the object itself the compiler takes the base directly and warns that the operator
// is never used that way; through a CChartObject it is, and the rectangle is the same.
#define VZ_CHART_OBJECT_IS_ITS_RECTANGLE                                                               \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wclass-conversion\"")           \
  operator CTRect<double>() const override { return static_cast<const CTRect<double>&>(*this); }     \
  _Pragma("GCC diagnostic pop")
