// Fuzz input as a level file's document text is taken: parsed within the same limits, or refused.
#pragma once

#include <cstdint>
#include <optional>

#include "display/DocumentTree.h"

namespace quorrel {

std::optional<DocumentTree> parsedInput(const std::uint8_t* data, std::size_t size);

}  // namespace quorrel
