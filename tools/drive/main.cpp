// drive: plays the game without a window. One command a line comes in, and one line of JSON answers each.
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/Driver.h"
#include "drive/Script.h"
#include "platform/desktop/ProgramFolder.h"

namespace quorrel {
namespace {

bool answer(Driver& driver, std::string_view command, int lineNumber) {
  try {
    const std::string members = jsonText(driver.run(command));
    // Joins two objects into one by dropping the opening brace of the second: {"a":1} becomes
    // {"ok":true,"a":1}, and {} needs no comma. The flush lets a program at the other end of a
    // pipe read each answer before it sends the next command.
    std::cout << R"({"ok":true)" << (members == "{}" ? "" : ",") << members.substr(1) << std::endl;
    return true;
  } catch (const std::exception& failure) {
    std::cout << R"({"ok":false,"error":)" << jsonText(failure.what()) << R"(,"line":)" << lineNumber << '}'
              << std::endl;
    return false;
  }
}

bool answerAll(Driver& driver, std::istream& lines, bool stopAtFailure) {
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    // Empty lines get no answer but still count, so "line" in an error is the place in the input.
    if (!commandOf(line).empty() && !answer(driver, line, number) && stopAtFailure) return false;
  }
  return true;
}

}  // namespace
}  // namespace quorrel

int main(int argc, char** argv) try {
  using namespace quorrel;
  std::string data, settings, scriptFile;
  CLI::App commandLine{"Plays Quorrel Escape without a window, on a virtual clock"};
  commandLine.add_option("--data", data, "The game's storage")->type_name("DIR")->required();
  commandLine.add_option("--settings", settings, "Addresses and identifiers, as in settings.json")->type_name("FILE");
  commandLine.add_option("SCRIPT", scriptFile, "Read in place of standard input, up to the first failure");
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception too; real parse errors pass on to the handler at
    // the end.
    return commandLine.exit(help);
  }

  const bool scripted = !scriptFile.empty();
  // Read before the driver is made, so an unreadable script ends the run before the game starts.
  std::istringstream script(scripted ? readScript(scriptFile) : "");
  Driver driver({data, contentFolderOfProgram(), settings.empty() ? Settings() : Settings::fromFile(settings)});
  const bool finished = answerAll(driver, scripted ? script : std::cin, scripted);
  // Reached after a failed command as well.
  driver.background();
  return finished ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  std::cerr << "drive: " << failure.what() << '\n';
  return EXIT_FAILURE;
}
