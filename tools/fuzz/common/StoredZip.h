// Writes a zip whose entries are stored as they are, quickly enough to make one for each fuzz input: the entries that
// stay the same are laid out once, and each zip adds one entry that changes.
#pragma once

#include <string>
#include <string_view>

namespace quorrel {

class StoredZip {
 public:
  void add(std::string_view name, std::string_view bytes);
  // The entries added so far, and then this one.
  std::string with(std::string_view name, std::string_view bytes) const;

 private:
  std::string data_, directory_;
  int count_ = 0;
};

}  // namespace quorrel
