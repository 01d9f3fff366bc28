// Patterns laid on the pixel grid.
//
// The renderer draws a pattern's tile at about the scale of the device, and then resamples it with its most thorough
// filter wherever it fills, which costs most of a close-up's time. A tile whose pixels fall exactly on the picture's
// pixels needs no resampling, and is only repeated. So each filling of a pattern gets a copy of it that is scaled by
// less than a pixel a tile and moved by less than a pixel, such that it does.
#pragma once

#include <string>

namespace quorrel::pack {

// The same SVG document, with each pattern that fills or strokes a shape laid on the pixel grid where it can be: where
// the pattern's units are the user's and it is turned, if at all, by quarter turns. Gives the document as it is if it
// has nothing to change or cannot be read.
std::string withTiledPatterns(const std::string& svgDocument);

}  // namespace quorrel::pack
