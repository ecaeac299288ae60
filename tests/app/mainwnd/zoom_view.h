// A selection view at a fixed zoom, for the selection's handles and marks without a window.
#pragma once

#include "app/mainwnd/selection_view.h"

struct ZoomView : SelectionView {
  explicit ZoomView(double zoom) : m_dZoom(zoom) {}
  double GetZoom() override { return m_dZoom; }
  double m_dZoom;
};
