// pack: makes the game's .lvx files from documents, drawings, translations and sounds, and previews of the drawings.
#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/Content.h"
#include "pack/Preview.h"

using namespace quorrel::pack;

// The modes exclude each other by the order of the tests below: preview, then untranslated texts,
// then the template, then packing. With both --preview and --texts only the preview is made. A
// mode's true becomes exit code 0, its false 1.
int main(int argc, char** argv) {
  Project project{QUORREL_SOURCE_DIR, QUORREL_BUILD_DIR};
  std::vector<std::string> previewed, documents;
  bool texts = false;
  // Three states: unset without the option, empty when it is given bare, else the locale.
  std::optional<std::string> untranslated;
  std::string pose;
  PreviewOptions options;

  CLI::App app("Packs the game's content. docs/drawing.md describes the documents.");
  app.add_option("documents", documents, "Pack only these YAML documents")->check(CLI::ExistingFile);
  app.add_flag("--texts", texts,
               "Write every text that needs translating to texts.pot in the build folder, and those of one level alone "
               "that no shared catalogue holds to texts/, listed in texts.own");
  app.add_option("--untranslated", untranslated,
                 "List the texts that a catalogue in po/ lacks; with a locale, as a template for that one")
      ->expected(0, 1)
      ->type_name("[LOCALE]");
  app.add_option("--preview", previewed, "Draw a part, a family folder or a YAML document flat")
      ->expected(2)
      ->type_name("WHAT OUT.png");
  app.add_option("--pose", pose, "With --preview: how far everything is open, such as 100%");
  app.add_option("--camera", options.camera, "With --preview of a scene: the prop to look at");
  app.add_option("--view", options.view, "With --preview of a level or panel file: the one view or class to draw");
  app.add_flag("--no-names", options.hideNames, "With --preview: leave the captions out");
  // Returns from main on a parse error and also after --help, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);

  try {
    // Parsed inside the try, and even without --preview, so a pose that throws ends any mode with
    // its message and 1.
    if (!pose.empty()) options.pose = Mark::parse(pose);
    // The option takes two values, so when the list is not empty both indices exist.
    if (!previewed.empty()) return preview(project, previewed[0], previewed[1], options) ? 0 : 1;
    if (untranslated && !untranslated->empty()) return writeUntranslated(project, *untranslated, std::cout) ? 0 : 1;
    if (untranslated) return reportUntranslated(project, std::cout) ? 0 : 1;
    if (texts) return writeTextTemplate(project) ? 0 : 1;
    // Reached only when no other mode was asked for; documents named beside one go unused.
    return packContent(project, {documents.begin(), documents.end()}) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
}
