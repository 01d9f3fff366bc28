/*
 * Tells apart three states of a file: empty bytes count as an empty object, a parsed object is
 * returned, and anything else is moved aside before an empty file replaces it.
 */
#include "storage/ObjectFile.h"

#include <nlohmann/json.hpp>

namespace quorrel {

Json openObjectFile(Storage& storage, const std::string& name) {
  if (storage.exists(name)) {
    const std::optional<std::string> bytes = storage.read(name);
    if (bytes && bytes->empty()) return Json::object();
    if (Json stored = parseJson(bytes.value_or("")); stored.is_object()) return stored;
    // If the move fails, the file is left as it is.
    if (!storage.moveAside(name)) return Json::object();
  }
  storage.write(name, "");
  return Json::object();
}

}  // namespace quorrel
