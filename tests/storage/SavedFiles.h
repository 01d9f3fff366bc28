// A device whose saved files can be planted, launched from, and read back.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "storage/LevelBands.h"
#include "storage/ProgressRecord.h"
#include "support/TestDevice.h"

namespace quorrel {

struct SavedFiles : testing::Test {
  static constexpr const char* kMainFile = "Brelloc_08.conf";

  void launch() {
    // The bands were built on the old record, so they go before it is replaced. Files stay in
    // storage, which makes a repeated call a restart.
    bands.reset();
    record.emplace(storage);
    bands.emplace(storage, *record);
    bands->open();
    record->load();
  }

  void launchFrom(const std::string& mainFile) {
    storage.write(kMainFile, mainFile);
    launch();
  }

  // A missing file is parsed as empty text, so a test can ask for any name.
  Json stored(const std::string& name = kMainFile) { return parseJson(storage.read(name).value_or("")); }

  TestDevice device;
  Storage& storage = *device.platform.storage;
  std::optional<ProgressRecord> record;
  std::optional<LevelBands> bands;
};

}  // namespace quorrel
