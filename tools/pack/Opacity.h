// Shapes drawn see-through without a layer of their own.
//
// The renderer draws an element with `opacity` alone on a layer as large as the picture, and then blends that layer
// in, which costs more than the shape itself for most small shapes. A shape that only fills or only strokes looks the
// same with its opacity moved into that paint's own opacity, which it draws at once.
#pragma once

#include <string>

namespace quorrel::pack {

// The same SVG document, with the opacity of each shape that has a single paint moved into that paint. Leaves alone
// shapes with children, filters or masks, shapes painted with a pattern, and everything in a document whose properties
// may come from elsewhere than its own ancestors (style sheets, style attributes, reused elements, markers). Gives the
// document as it is if it has nothing to change or cannot be read.
std::string withShapeOpacity(const std::string& svgDocument);

}  // namespace quorrel::pack
