// A fixture that continues a level from a record written by hand, and checks what the player then finds.
#pragma once

#include "runtime/LevelClip.h"
#include "runtime/document/Words.h"
#include "storage/LevelNumber.h"
#include "support/ReturningPlayer.h"

namespace quorrel {

struct Position {
  std::string view;
  std::string flags;  // those that are true, such as "open1 clue_taken1..4"
  std::vector<int> items;
};

struct HintCase {
  Position position;
  std::string meter;
  std::string hint;     // its kind and the last name of its target, "go-to zoom4"; or "item 4", "text 6", "none"
  std::string charged;  // the key that it is paid under; empty if it is free
  std::string back;     // where the back arrow leads, if that is to be checked
};

class SavedGame : public ReturningPlayer {
 protected:
  static Json recordOf(const Position& position) {
    Json record = {{"saved", "saved"}, {"labelname", position.view}, {"timeCount", 90}};
    const Json line = position.flags;
    for (Words words{Field(line, "")}; !words.done();) {
      for (const std::string& flag : expandRange(words.take(), words.place())) record[flag] = true;
    }
    for (int slot = 0; const int item : position.items) {
      record["inven" + std::to_string(++slot)] = {true, true, item, "i" + std::to_string(item)};
    }
    return record;
  }

  static std::string bandFile(int level) { return isTutorial(level) ? "FileT1to3.conf" : "File1to50.conf"; }

  void continueFrom(int level, const Json& record, const Json& progress = Json::object()) {
    game.reset();
    std::ofstream(folder / bandFile(level)) << Json{{levelKey(level), record}};
    start(progress);
    game->open(level, Driver::Opening::Continue);
  }
  void continueAt(int level, const Position& position, const Json& progress = Json::object()) {
    continueFrom(level, recordOf(position), progress);
  }

  // Leaves the game as it stands, as a player who closes the app does, and continues it at the next launch.
  void leaveAndContinue(int level) {
    game->restart();
    game->open(level, Driver::Opening::Continue);
  }

  // Presses and lets go without waiting for what follows.
  void tapWithoutWaiting(const std::string& path) {
    const Point at = game->find(path)->bounds().centre();
    game->press(at);
    game->release(at);
  }

  // The meter's number; a level that shows only the bar still records it.
  std::string meter() { return game->visible("Txt") ? game->text("Txt") : game->state()["record"]["pcount"].dump(); }

  // Drags from the middle of the visible object whose path ends so to the middle of another, letting no time pass, so
  // that a test can stop an animation that the drop starts halfway.
  void dragByHand(const std::string& from, const std::string& to) {
    const Point start = centreOf(from), end = centreOf(to);
    game->press(start);
    game->move({(start.x + end.x) / 2, (start.y + end.y) / 2});
    game->move(end);
    game->release(end);
  }

  // In the form of HintCase::hint.
  std::string hintShowing() {
    const Json hint = game->state()["hint"];
    if (hint.is_null()) return "none";
    const std::string kind = hint["kind"], target = hint["target"];
    if (kind == "text") return "text " + std::to_string(game->level().hints.showing().note);
    return kind + " " + (kind == "item" ? hint["item"].dump() : target.substr(target.rfind('.') + 1));
  }

  void check(int level, const std::vector<HintCase>& cases) {
    for (const HintCase& expected : cases) {
      SCOPED_TRACE(expected.position.view + ": " + expected.position.flags);
      continueAt(level, expected.position);
      EXPECT_EQ(game->view(), expected.position.view);
      EXPECT_EQ(meter(), expected.meter);
      checkHint(expected);
      if (expected.back.empty()) continue;
      continueAt(level, expected.position);
      game->tap("downbtn");
      EXPECT_EQ(game->view(), expected.back);
    }
  }

  void checkHint(const HintCase& expected) {
    game->tap("hint_btn");
    EXPECT_EQ(hintShowing(), expected.hint);
    EXPECT_EQ(coins(), expected.charged.empty() ? 50 : 45);
    if (expected.charged.empty()) return;
    const char* list = expected.hint.starts_with("scene") ? "SarrShownHint" : "ZSarrShownHint";
    EXPECT_EQ(game->state()["progress"][list], Json::array({expected.charged}));
  }

 private:
  Point centreOf(const std::string& ending) {
    const Json tree = game->tree();
    for (const Json& object : tree["objects"]) {
      const std::string path = object["path"];
      if (!path.ends_with(ending)) continue;
      const Json& box = object["bounds"];
      return Point{box[0].get<double>() + box[2].get<double>() / 2, box[1].get<double>() + box[3].get<double>() / 2};
    }
    ADD_FAILURE() << "no " << ending;
    return Point{};
  }
};

}  // namespace quorrel
