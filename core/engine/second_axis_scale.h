// The second axis of a chart takes the main axis's scale exactly, so both show the same dates.
#pragma once

class CDeviceAxis;

// Unit, secondary unit, true start and end, units per tic, minor tic count and number of tics; nothing
// while the main axis has no unit.
void GiveSecondAxisTheScaleOf(const CDeviceAxis& main, CDeviceAxis& second);
