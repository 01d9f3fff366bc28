/*
 * Keeps a hosted level's record saved and passes its purchases on to the economy. A timer runs
 * checkpoint, which calls storeData1 only when the record no longer matches the text in written_.
 * storeData1 itself writes whatever record it is given, and brings slot_ and written_ up to date.
 */
#include "levelflow/RunningLevel.h"

#include <nlohmann/json.hpp>

#include "display/Languages.h"
#include "levelflow/PageLinks.h"

namespace quorrel {
namespace {

// The clock counts every second; a record that differs only there is not worth a write of its own.
std::string withoutClock(const Json& record) {
  // Erasing by key throws on JSON that is not an object.
  if (!record.is_object()) return jsonText(record);
  Json rest = record;
  rest.erase("timeCount");
  return jsonText(rest);
}

}  // namespace

RunningLevel::RunningLevel(FlowContext& flow, std::unique_ptr<LevelRoot> root, int number, Endings endings)
    : flow_(flow),
      sounds_(flow.shell.sounds),
      economy_(flow.economy),
      number_(number),
      endings_(std::move(endings)),
      slot_(flow.shell.bands.slot(number)),
      root_(std::move(root)) {
  // Starting from the saved record keeps the first checkpoint from writing back an unchanged one.
  if (slot_) written_ = withoutClock(*slot_);
  flow.shell.stage.every(kCheckpointInterval, lifetime_, [this] { checkpoint(); });
}

void RunningLevel::storeData1(LevelSaveRecord record) {
  if (!record) return;
  slot_ = record;
  written_ = withoutClock(*record);
  flow_.shell.bands.storeData1(number_, std::move(record));
}

void RunningLevel::checkpoint() {
  const LevelSaveRecord record = root_->record();
  if (record && withoutClock(*record) != written_) storeData1(record);
}

void RunningLevel::deductHint1PuzzleCoins(Paid paid, int id, int kind) {
  economy_.hints.deductHint1PuzzleCoins(std::move(paid), id, kind);
}

void RunningLevel::deductvideoPuzzleCoins(int video, const std::string& link) {
  // A solution without a link falls back on the page of its video; a walkthrough link gets no such
  // default.
  economy_.videos.deductvideoPuzzleCoins(video, pageOf(link.empty() ? solutionPage(video) : link));
}

void RunningLevel::deductWalkthroughCoins(const std::string& link) {
  economy_.walkthroughs.deductWalkthroughCoins(pageOf(link));
}

std::string RunningLevel::pageOf(const std::string& link) const {
  const ShellContext& shell = flow_.shell;
  return pageLink(shell.platform, number_, link, std::string(localeOf(shell.language.label())));
}

}  // namespace quorrel
