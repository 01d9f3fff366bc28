/*
 * Maps each level to a band of saved games, which is held in memory and written out whole whenever
 * one of its levels is stored. The bands are laid out once, filled by open(), and replaced by the
 * record's copies after a restore. A band that rides in the record is handed over as a callback
 * that builds its JSON from the present entries.
 */
#include "storage/LevelBands.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "storage/LevelNumber.h"
#include "storage/ObjectFile.h"

namespace quorrel {

LevelBands::LevelBands(Storage& storage, ProgressRecord& record) : storage_(storage), record_(record) {
  constexpr int kBandSize = 50;
  bands_.push_back({kFirstTutorial, kLastTutorial, "T1to3", "Object_T1to3"});
  for (int first = 1; first < kLastLevel; first += kBandSize) {
    // The last band takes the odd level: 451 + 50 is 501, so it runs from 451 to 501. Ending at
    // 500 would leave level 501 without a band, as the loop stops there.
    const int last = first + kBandSize == kLastLevel ? kLastLevel : first + kBandSize - 1;
    const std::string name = std::to_string(first) + "to" + std::to_string(last);
    bands_.push_back({first, last, name, "Object" + name});
  }
  record_.onRestore([this] { takeRecordCopies(); });
}

void LevelBands::open() {
  for (Band& band : bands_) band.read(openObjectFile(storage_, band.fileName()));
}

LevelSaveRecord LevelBands::slot(int level) const {
  for (const Band& band : bands_) {
    if (!band.covers(level)) continue;
    const auto entry = band.entries.find(levelKey(level));
    if (entry != band.entries.end() && entry->second->is_object()) return entry->second;
  }
  return std::make_shared<Json>(Json::object());
}

void LevelBands::storeData1(int level, LevelSaveRecord saved) {
  const auto band = std::ranges::find_if(bands_, [level](const Band& each) { return each.covers(level); });
  if (!saved || band == bands_.end()) return;
  band->entries[levelKey(level)] = std::move(saved);
  storage_.write(band->fileName(), jsonText(band->toJson()));

  const bool unfinished = isTutorial(level) || !record_.completed(level);
  if (unfinished && record_.lists("isWaitingTimeArr", level)) carryInRecord(*band);
  // Otherwise the main file's older copy would win at the next launch.
  if (record_.follows(band->recordKey)) record_.MainStorage();
}

void LevelBands::takeRecordCopies() {
  for (Band& band : bands_) {
    if (!record_.has(band.recordKey) || !record_.value(band.recordKey).is_object()) continue;
    band.read(record_.value(band.recordKey));
    carryInRecord(band);
  }
}

void LevelBands::carryInRecord(const Band& band) {
  // The callback refers to an element of bands_, so that vector must not grow once the constructor
  // has filled it.
  record_.follow(band.recordKey, [&band] { return band.toJson(); });
}

void LevelBands::Band::read(const Json& object) {
  // Records that slot() gave out before are cut loose here: changes to them reach the band again
  // only through storeData1().
  entries.clear();
  for (const auto& [key, saved] : object.items()) entries[key] = std::make_shared<Json>(saved);
}

Json LevelBands::Band::toJson() const {
  Json object = Json::object();
  // No entry is null, because read() makes each one and storeData1() turns null away.
  for (const auto& [key, saved] : entries) object[key] = *saved;
  return object;
}

}  // namespace quorrel
