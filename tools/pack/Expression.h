// The expressions that stand between braces in parts and scenes; docs/drawing.md lists their words.
#pragma once

#include "pack/Value.h"

namespace quorrel::pack {

// Replaces each {expression} of the text. One that is the whole text keeps its sort; {0} to {9} are left as they are.
// Throws Mistake.
Value interpolate(std::string_view text, const Scope& scope);

}  // namespace quorrel::pack
