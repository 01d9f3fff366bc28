// The game on a desktop: reads the settings, opens the window, builds the platform and runs the shell.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/MainLoop.h"
#include "display/Picture.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/Memory.h"
#include "platform/desktop/ProgramFolder.h"

namespace quorrel {
namespace {

constexpr char kTitle[] = "Quorrel Escape";

// Goes down through the first child at each level, so a picture that only a second child has is
// not found and the result is null.
std::shared_ptr<const Picture> firstPicture(const LvxFile& file, const ClipDefinition& clip) {
  if (clip.picture) return file.picture(clip.picture->file);
  return clip.children.empty() ? nullptr : firstPicture(file, clip.children.front());
}

// The icon is optional: if the file, its "Icon" class or a picture in that is missing, the
// window's icon is not set.
void showIcon(Window& window, const Content& content) {
  auto bytes = content.read("icon.lvx");
  if (!bytes) return;
  const LvxFilePtr file = LvxFile::load(*std::move(bytes));
  const ClipDefinition* icon = file->findClass("Icon");
  if (const auto picture = icon ? firstPicture(*file, *icon) : nullptr) window.setIcon(picture->render());
}

void play(PlatformOptions options) {
  const auto window = openDesktopWindow(kTitle);
  const auto platform = makeDesktopPlatform(std::move(options));
  showIcon(*window, *platform->content);
  // The game keeps a reference to the platform, and the loop to both game and window, so the order
  // of these declarations makes the game go first at the end.
  Game game(*platform);
  MainLoop(game, *window).run();
}

}  // namespace
}  // namespace quorrel

int main(int argc, char** argv) try {
  using namespace quorrel;
  mapLargeBlocksApart();
  std::string data = defaultDataFolder(), settings;
  CLI::App commandLine{std::string(kTitle) + ", a game of escape rooms"};
  commandLine.add_option("--data", data, "Where progress is kept")->type_name("DIR")->capture_default_str();
  commandLine.add_option("--settings", settings, "Addresses and identifiers, as in settings.json")->type_name("FILE");
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // CLI11 throws a Success for --help, and exit() prints the text and gives 0. Wrong arguments
    // are not caught here: they reach the handler of main as a std::exception and end in
    // EXIT_FAILURE.
    return commandLine.exit(help);
  }
  play({data, contentFolderOfProgram(), settings.empty() ? Settings() : Settings::fromFile(settings)});
} catch (const std::exception& failure) {
  std::cerr << "quorrel: " << failure.what() << '\n';
  return EXIT_FAILURE;
}
