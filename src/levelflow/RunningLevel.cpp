#include "levelflow/RunningLevel.h"

namespace quorrel {

RunningLevel::RunningLevel(FlowContext& flow, std::unique_ptr<LevelRoot> root, int number, Endings endings)
    : flow_(flow),
      sounds_(flow.shell.sounds),
      economy_(flow.economy),
      number_(number),
      endings_(std::move(endings)),
      slot_(flow.shell.bands.slot(number)),
      root_(std::move(root)) {}

void RunningLevel::storeData1(LevelSaveRecord record) {
  if (!record) return;
  slot_ = record;
  flow_.shell.bands.storeData1(number_, std::move(record));
}

void RunningLevel::deductHint1PuzzleCoins(Paid paid, int id, int kind) {
  economy_.hints.deductHint1PuzzleCoins(std::move(paid), id, kind);
}

void RunningLevel::deductvideoPuzzleCoins(int video, const std::string& link) {
  economy_.videos.deductvideoPuzzleCoins(video, link);
}

}  // namespace quorrel
