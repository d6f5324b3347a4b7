#pragma once

#include <QRgb>

// The sheets' colours: the 56 entries of the BIFF8 default palette, in its
// order. Index i is BIFF colour index i + 8, so spreadsheet files and the
// tables speak of the same colours.
namespace sheet_palette {

inline constexpr int kSize = 56;

// The colour of a palette index; black for an index outside the palette.
QRgb colour(int index);

} // namespace sheet_palette
