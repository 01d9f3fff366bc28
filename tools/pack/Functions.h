// The functions that expressions may call: on numbers, lists and colours, and the paints.
#pragma once

#include "pack/Value.h"

namespace quorrel::pack {

// Throws Mistake.
Value callFunction(std::string_view name, const Value::List& arguments);

// The items of a list, or the characters of any other value.
Value::List itemsOf(const Value& value);

}  // namespace quorrel::pack
