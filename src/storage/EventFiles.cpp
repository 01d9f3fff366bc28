/*
 * Mends the coin file at every call, but writes the progress file only when it is missing, so that
 * its content stays untouched.
 */
#include "storage/EventFiles.h"

#include <nlohmann/json.hpp>

#include "platform/Json.h"

namespace quorrel {

void keepEventFiles(Storage& storage) {
  const std::string coinFile = "Events_MainTamsel.conf", progressFile = "EventProgressTamsel.conf";

  Json coins = parseJson(storage.read(coinFile).value_or(""));
  if (!coins.is_object()) coins = Json::object();
  // Indexing adds a missing key as null, so that becomes 0 too; a count of 7 stays 7.
  if (!coins["EventCoins"].is_number()) coins["EventCoins"] = 0;
  storage.write(coinFile, jsonText(coins));

  if (!storage.exists(progressFile)) storage.write(progressFile, "");
}

}  // namespace quorrel
