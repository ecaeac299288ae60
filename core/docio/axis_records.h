// What the chart families use of the axis records besides CKCXDataFile's ReadAxes and WriteAxes: the
// start a flag chart's stored axis is moved to.
#pragma once

class CDeviceAxis;
class CReportEngine;

// Moves the true start of an axis with a scale and a true end to the first instant of the chart's
// required start, keeping its unit, secondary unit, units per tic, minor tics, true end and number of
// tics; an axis already starting there is left as it is.
void AlignAxisStartToChart(const CReportEngine& chart, CDeviceAxis& axis);
