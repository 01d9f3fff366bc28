// The name of our JSON value, for headers. A source file that looks inside one includes <nlohmann/json.hpp>.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quorrel {

using Json = nlohmann::json;

}  // namespace quorrel
