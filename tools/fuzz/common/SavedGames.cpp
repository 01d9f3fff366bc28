/*
 * Runs the launch's reading of saved files, and then the continuing of one level, over whatever
 * Storage it is given. The constructor loads the bands and the record; continueSample() takes the
 * slot of level 25 from them, binds it to a state of the shared sample document, and stores the
 * resulting record back.
 */
#include "fuzz/common/SavedGames.h"

#include "display/LvxFile.h"
#include "fuzz/common/Fuzzing.h"
#include "runtime/LevelState.h"
#include "storage/EventFiles.h"

namespace quorrel {

LaunchedRecord::LaunchedRecord(Storage& storage) : record(storage), bands(storage, record) {
  bands.open();
  record.load();
  keepEventFiles(storage);
}

const LevelDocument& sampleLevel() {
  static const LvxFilePtr file = LvxFile::load(fixture("Game25.lvx"));
  // Made from `*file`, so it has to come after it; both last until the program ends, and later
  // calls only return the reference.
  static const LevelDocument document(*file);
  return document;
}

void continueSample(LaunchedRecord& launched) {
  constexpr int kSample = 25;
  const LevelDocument& document = sampleLevel();
  ProgressRecord& record = launched.record;
  record.lastEntryLevel();
  record.completed(kSample);
  record.integers("DeleteCheckArray");

  LevelState state(document);
  LevelSaveRecord saved = launched.bands.slot(kSample);
  state.bind(saved);
  // The items and flags are read only from a band that counts as saved; the view is recorded and
  // the band stored either way.
  if (state.saved()) {
    state.recordedItems();
    for (const auto& [flag, kind] : document.flags) state.get(flag);
  }
  state.recordView(document.views.at(document.first));
  state.markSaved();
  launched.bands.storeData1(kSample, state.record());
  record.MainStorage();
}

}  // namespace quorrel
