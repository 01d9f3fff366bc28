// level-sheets FOLDER WALKTHROUGH: plays a walkthrough and puts its screens on contact sheets.
// Each view is shown as it is first met, and again whenever it is left after something was done in it.
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "drive/Driver.h"
#include "drive/Script.h"
#include "platform/desktop/DesktopWindow.h"
#include "sheets/SheetWriter.h"

namespace quorrel {
namespace {

namespace fs = std::filesystem;

class Photographer {
 public:
  Photographer(Driver& driver, SheetWriter& sheets) : driver_(driver), sheets_(sheets) {}

  void play(std::string_view command) {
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
  OffscreenCanvas canvas_{SheetWriter::kScreenScale};
  std::set<std::string> seen_;
  Bitmap lastLook_;
  std::string lastCaption_;
};

// A walkthrough that fails still gives its sheets, with the place where it stuck as the last screen.
bool makeSheets(const fs::path& folder, const fs::path& walkthrough) {
  const std::string stem = folder / fs::absolute(walkthrough).parent_path().filename();
  const std::string data = stem + ".data";
  fs::remove_all(data);
  Driver driver({data, contentFolderOfProgram()});
  SheetWriter sheets(stem);
  Photographer photographer(driver, sheets);
  bool played = true;
  try {
    forEachCommand(readScript(walkthrough), [&](std::string_view command) { photographer.play(command); });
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
  if (argc != 3) throw std::runtime_error("usage: level-sheets FOLDER WALKTHROUGH");
  return quorrel::makeSheets(argv[1], argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  std::cerr << "level-sheets: " << failure.what() << '\n';
  return EXIT_FAILURE;
}
