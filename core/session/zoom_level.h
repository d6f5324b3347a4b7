#pragma once

// The track bar position for a municipality: the first row whose constant C
// gives trunc(C / r) == 1, with r = 10000 x municipality height / full-extent height.
// An r in a gap between two rows takes the nearer row's position, an r above the first row 8,
// and an r below the last row 0; the full extent (9) is never chosen.
int zoomLevelFor(double municipalityHeight, double fullExtentHeight);
