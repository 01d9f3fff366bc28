// A fixture for an install that has been played before. A test adjusts `settings`, launches with the saved keys that
// it needs, and then acts as the player does.
#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "drive/Driver.h"
#include "support/ScratchFolder.h"
#include "ui/Screens.h"

namespace quorrel {

class ReturningPlayer : public testing::Test {
 protected:
  static constexpr const char* kRecordFile = "Brelloc_08.conf";

  ReturningPlayer() {
    settings.set("script.games", "unsupported");
    settings.set("script.consent", "not required");
  }

  // Starts the app, and lets no time pass.
  void start(const Json& keys = Json::object()) {
    game.reset();
    Json record = {{"tcoin", 50}, {"IEntered", true}, {"LangEnter", true}, {"SessionNumber", 5}};
    record.update(keys);
    std::ofstream(folder / kRecordFile) << record;
    game.emplace(DriverOptions{folder.path(), package, settings});
  }
  void launch(const Json& keys = Json::object()) {
    start(keys);
    awaitCatalogue();
  }
  void relaunch() {
    game->restart();
    awaitCatalogue();
  }
  void awaitCatalogue() {
    for (int waits = 0; waits < 200 && screen() != Screen::Catalogue; ++waits) game->wait(100);
    ASSERT_EQ(screen(), Screen::Catalogue);
    game->settle();
  }

  void tap(std::initializer_list<const char*> paths) {
    for (const char* path : paths) game->tap(path);
  }
  void watchAdvert() {
    game->wait(5000);
    game->tap("ad_close");
  }
  void script(const std::string& service, const std::string& behaviour) {
    game->platform().settings.set("script." + service, behaviour);
  }

  Screen screen() { return static_cast<Screen>(game->shell().screen()); }
  int coins() { return game->shell().coins(); }
  const std::vector<std::string>& links() { return game->recording().links; }
  std::string read(const std::string& path) const {
    return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
  }
  // What a crash would leave.
  Json saved() const { return Json::parse(read(folder / kRecordFile)); }

  // The analytics stand-in's file, each line as "NAME key=value key=value".
  std::vector<std::string> events() const {
    std::vector<std::string> lines;
    std::ifstream file(folder / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
      const Json event = Json::parse(line);
      std::string& text = lines.emplace_back(event["name"]);
      for (const auto& [key, value] : event["parameters"].items()) text += " " + key + "=" + value.get<std::string>();
    }
    return lines;
  }

  ScratchFolder folder;
  std::string package = QUORREL_CONTENT_DIR;
  Settings settings;
  std::optional<Driver> game;
};

}  // namespace quorrel
