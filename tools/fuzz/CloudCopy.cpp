// A copy in the cloud of any bytes, met by an install that is behind it: the restore takes what it can, and the level
// that the copy carries is continued and saved again.
#include <nlohmann/json.hpp>

#include "fuzz/common/SavedGames.h"
#include "storage/CloudRecord.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  quorrel::sampleLevel();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorrel;
  MemoryStorage storage;
  storage.files["Brelloc_08.conf"] = kReturningRecord;
  LaunchedRecord launched(storage);
  const std::optional<CloudRecord> cloud =
      CloudRecord::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!cloud) return 0;
  if (cloud->levels() > launched.record.integer("levels_completed_totally")) cloud->coins();
  cloud->restoreInto(launched.record);
  continueSample(launched);
  return 0;
}
