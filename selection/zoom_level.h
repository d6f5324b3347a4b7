#pragma once

// The track bar position for a municipality: the first row whose constant C
// gives trunc(C / r) == 1, with r = 10000 x municipality height / full-extent height.
// No match gives 0; the full extent (9) is never chosen.
int zoomLevelFor(double municipalityHeight, double fullExtentHeight);
