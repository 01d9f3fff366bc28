// level-sheets FOLDER WALKTHROUGH: plays a walkthrough and puts its screens on contact sheets.
// Each view is shown as it is first met, and again whenever it is left after something was done in it.
// level-sheets FOLDER SCRIPT LANGUAGE: plays a tour of the shell in that language, which "{language}" in the script
// stands for as the number of its cell in the chooser, and shows the screen after each touch.
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "display/Languages.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "platform/desktop/ProgramFolder.h"
#include "sheets/SheetWriter.h"

namespace quorrel {
namespace {

namespace fs = std::filesystem;

class Photographer {
 public:
  Photographer(Driver& driver, SheetWriter& sheets, bool everyTouch)
      : driver_(driver), sheets_(sheets), everyTouch_(everyTouch) {}

  void play(std::string_view command) {
    if (everyTouch_) return playTouch(command);
    // The title view would otherwise go by unseen.
    if (command.starts_with("open ") && command.ends_with(" new")) play(command.substr(0, command.rfind(' ')));
    const std::string before = driver_.view();
    driver_.run(command);
    const std::string view = driver_.view();
    if (view != before) {
      keepLastLook();
      if (seen_.insert(view).second) sheets_.add(look(), view);
    } else if (!command.starts_with("expect") && !command.starts_with("open ")) {
      lastLook_ = look();
      lastCaption_ = view + ", after: " + std::string(command);
    }
  }

  void playTouch(std::string_view command) {
    driver_.run(command);
    if (command.starts_with("tap") || command.starts_with("back") || command.starts_with("open")) {
      sheets_.add(look(), std::string(command));
    }
  }

  void keepLastLook() {
    if (!lastLook_.empty()) sheets_.add(std::exchange(lastLook_, {}), lastCaption_);
  }

  Bitmap look() {
    driver_.stage().draw(canvas_);
    return canvas_.bitmap();
  }

 private:
  Driver& driver_;
  SheetWriter& sheets_;
  bool everyTouch_;
  OffscreenCanvas canvas_{SheetWriter::kScreenScale};
  std::set<std::string> seen_;
  Bitmap lastLook_;
  std::string lastCaption_;
};

// A walkthrough that fails still gives its sheets, with the place where it stuck as the last screen.
bool makeSheets(const fs::path& folder, const fs::path& walkthrough, const std::string& language) {
  const std::string stem = language.empty() ? folder / fs::absolute(walkthrough).parent_path().filename()
                                            : folder / (walkthrough.stem().string() + "-" + language);
  std::string script = readScript(walkthrough);
  if (!language.empty()) {
    const int index = languageIndex(language);
    if (index == 0) throw std::runtime_error("no language is called '" + language + "'");
    for (std::size_t at; (at = script.find("{language}")) != script.npos;) {
      script.replace(at, std::string_view("{language}").size(), std::to_string(index));
    }
  }
  const std::string data = stem + ".data";
  fs::remove_all(data);
  Driver driver({data, contentFolderOfProgram()});
  SheetWriter sheets(stem);
  Photographer photographer(driver, sheets, !language.empty());
  bool played = true;
  try {
    forEachCommand(script, [&](std::string_view command) { photographer.play(command); });
    photographer.keepLastLook();
  } catch (const DriveError& failure) {
    std::cerr << walkthrough.string() << ": " << failure.what() << '\n';
    sheets.add(photographer.look(), "stuck here");
    played = false;
  }
  sheets.flush();
  fs::remove_all(data);
  return played;
}

}  // namespace
}  // namespace quorrel

int main(int argc, char** argv) try {
  if (argc != 3 && argc != 4) throw std::runtime_error("usage: level-sheets FOLDER WALKTHROUGH [LANGUAGE]");
  return quorrel::makeSheets(argv[1], argv[2], argc == 4 ? argv[3] : "") ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  std::cerr << "level-sheets: " << failure.what() << '\n';
  return EXIT_FAILURE;
}
