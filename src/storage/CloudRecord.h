// A ProgressRecord as it came down from the cloud: its figures, and how it is taken over on this device.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/Json.h"
#include "storage/ProgressRecord.h"

namespace quorrel {

class CloudRecord {
 public:
  // Nothing if the text is not a JSON object, or not a valid record: such a copy is neither taken nor written over.
  static std::optional<CloudRecord> parse(std::string_view text);

  int levels() const { return figure("levels_completed_totally"); }
  int coins() const { return figure("tcoin"); }

  // Replaces and stores `record`, but for the keys that describe this device.
  void restoreInto(ProgressRecord& record) const;

 private:
  explicit CloudRecord(std::shared_ptr<const Json> keys) : keys_(std::move(keys)) {}
  int figure(const char* key) const;

  std::shared_ptr<const Json> keys_;
};

}  // namespace quorrel
