// SelectionView: what the selection handler asks of the chart view whose marks it draws.
#pragma once

class SelectionView {
 public:
  // The view's zoom factor, 1.0 at 100 %.
  virtual double GetZoom() = 0;

 protected:
  ~SelectionView() = default;
};
