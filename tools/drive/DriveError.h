// A command that a player could not have carried out, or an expectation that does not hold.
#pragma once

#include <stdexcept>

namespace quorrel {

struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace quorrel
