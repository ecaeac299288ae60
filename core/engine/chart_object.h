// CChartObject: the base of the drawable chart objects, through which a chart takes and gives their styles.
#pragma once

class CGBaseObjectStyle;

class CChartObject {
 public:
  CChartObject() = default;
  CChartObject(const CChartObject&) = default;
  CChartObject& operator=(const CChartObject&) = default;
  virtual ~CChartObject() = default;

  // Applies a style of the object's own kind; a null style or a style of another kind changes nothing.
  virtual void SetStyle(const CGBaseObjectStyle* style) = 0;
  // A new style of the object's kind built from how it looks now, which the caller deletes; null when
  // the object has no style.
  virtual CGBaseObjectStyle* GetStyle() const = 0;
};
