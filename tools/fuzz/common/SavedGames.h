// The launch's readers of the saved files, over files held in memory, and what a continued level then reads of its
// band: for the fuzz targets that feed saved files and cloud copies to that code alone.
#pragma once

#include "platform/MemoryStorage.h"
#include "runtime/document/LevelDocument.h"
#include "storage/LevelBands.h"
#include "storage/ProgressRecord.h"

namespace quorrel {

// The record of a player who has been here before, past the first launch's questions, last in the sample level, as
// this version writes it.
inline constexpr std::string_view kReturningRecord =
    R"({"tcoin": 50, "IEntered": true, "LangEnter": true, "SessionNumber": 5, "LastEntryLevel": 25,
        "arrRewInstEnabled": [], "arrWalkthroughEnabled": [], "isWaitingTimeArr": [0]})";

// The record and the bands read from `storage` in the launch's order; the event files kept.
struct LaunchedRecord {
  explicit LaunchedRecord(Storage& storage);

  ProgressRecord record;
  LevelBands bands;
};

// The sample level's document, read from its fixture once; a fuzzer that calls it first, before any input, stops at
// once where the fixture is missing.
const LevelDocument& sampleLevel();

// The sample level continued from its band, as far as the record goes, and saved again.
void continueSample(LaunchedRecord& launched);

}  // namespace quorrel
