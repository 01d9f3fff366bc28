// seeds FOLDER FILE...: from each level file, the seeds that the fuzzers start from. FOLDER/level_file/ gets a copy
// whose pictures are each one pixel and whose sounds are empty, which opens as the original does before a level is
// shown, at a size that a fuzzer can run many times a second; FOLDER/level_document/ gets its document alone,
// FOLDER/level_rules/ its "level" section, and FOLDER/level_clip/ each of its drawings.
#include <filesystem>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "display/LvxFile.h"
#include "display/ZipReader.h"
#include "fuzz/common/Fuzzing.h"
#include "platform/Json.h"
#include "support/LvxParts.h"

int main(int argc, char** argv) {
  using namespace quorrel;
  if (argc < 3) {
    std::cerr << "usage: seeds FOLDER FILE...\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (const char* kind : {"level_file", "level_document", "level_rules", "level_clip"}) {
    std::filesystem::create_directories(folder / kind);
  }
  for (int i = 2; i < argc; ++i) {
    const std::string bytes = fileBytes(argv[i]);
    std::map<std::string, std::string> entries;
    try {
      entries = unzip(bytes, LvxFile::kMaxBytes);
    } catch (const LoadError& error) {
      std::cerr << argv[i] << ": " << error.what() << '\n';
      return 1;
    }
    const std::string name = std::filesystem::path(argv[i]).stem().string();
    std::ofstream(folder / "level_document" / (name + ".json"), std::ios::binary) << entries["document.json"];
    const Json document = Json::parse(entries["document.json"]);
    if (const auto rules = document.find("level"); rules != document.end()) {
      std::ofstream(folder / "level_rules" / (name + ".json"), std::ios::binary) << rules->dump();
    }
    int drawing = 0;
    const Json classes = document.value("classes", Json::object());
    for (const auto& [_, clip] : classes.items()) {
      std::ofstream(folder / "level_clip" / (name + "-" + std::to_string(++drawing) + ".json"), std::ios::binary)
          << clip.dump();
    }
    static const std::string pixel = webpOf(Bitmap(1, 1));
    for (auto& [entry, content] : entries) {
      if (entry != "document.json") content = entry.starts_with("pictures/") ? pixel : "";
    }
    std::ofstream(folder / "level_file" / (name + ".lvx"), std::ios::binary) << zipOf(entries);
  }
  return 0;
}
