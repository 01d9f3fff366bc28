// Whether "cong" can still be reached from where a running level stands, by the rules of its document alone: what a
// new game of it could still come to that this one no longer can.
#pragma once

#include <map>
#include <string>

#include "runtime/document/Reachability.h"

namespace quorrel {

class LevelClip;

class Prospects {
 public:
  // Of the level's document; the level need not stand anywhere yet.
  explicit Prospects(LevelClip& level);

  // Empty while "cong" can still be reached; otherwise some of what can no longer be had, named.
  std::string lost(LevelClip& level) const;
  // Where the level stands now, as the rules see it.
  Reachability::Start standing(LevelClip& level) const;

 private:
  Reachability rules_;
  Reachability::Had fresh_;                    // what a new game can come to
  std::map<const void*, std::string> owners_;  // the "view/object" of each prop's stage
};

}  // namespace quorrel
