// seeds FOLDER FILE...: from each level file, the seeds that the fuzzers start from, each of a few kilobytes, since a
// fuzzer's input costs it as much as the document is long. Each document is cut into slices: a slice keeps its share
// of the document and whatever the level's check needs besides, and each cut still passes that check. So
// FOLDER/level_file/ gets zips of each slice of the document with the entries that it needs, stored as they are, each
// picture of one pixel and each sound empty, which open as the original does before a level is shown;
// FOLDER/level_document/ gets the slices of the document, each after the names of the entries that it needs, one a
// line, and a NUL; FOLDER/level_rules/ those of its "level" section alone, and FOLDER/level_clip/ each of its drawings
// whole.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include <nlohmann/json.hpp>

#include "display/LvxFile.h"
#include "display/ZipReader.h"
#include "fuzz/common/Fuzzing.h"
#include "fuzz/common/StoredZip.h"
#include "platform/Json.h"
#include "runtime/LevelRoot.h"
#include "runtime/document/LevelDocument.h"
#include "support/LvxParts.h"

namespace quorrel {
namespace {

// The longest value that stays whole in a slice, and about how long each slice is.
constexpr std::size_t kLongestWhole = 600, kSliceBytes = 2500;
// Of a document, at most this many slices, spread over it; and at most this many checks for what is taken out of each
// map or list, after which what is left of it stays.
constexpr std::size_t kMostSlices = 8;
constexpr int kMostChecks = 48;

using Accepts = std::function<bool(const Json&)>;

// Of a value, its length as text, and whether it holds any of the slice's share: a value no longer than
// kLongestWhole belongs to the slice in which it starts, and one longer is shared out by what is within it.
struct Share {
  std::size_t bytes = 0;
  bool whole = false, ours = false;
  std::vector<Share> within;  // in the order of the value's items()
};

Share shareOf(const Json& value, std::size_t& at, std::size_t from, std::size_t to) {
  Share share;
  const std::size_t start = at;
  if (value.is_structured()) {
    for (const auto& item : value.items()) {
      at += item.key().size() + 4;
      share.within.push_back(shareOf(item.value(), at, from, to));
      share.ours = share.ours || share.within.back().ours;
    }
    share.bytes = at - start + 2;
  } else {
    share.bytes = jsonText(value).size();
  }
  at = start + share.bytes;
  share.whole = share.bytes <= kLongestWhole || !value.is_structured();
  if (share.whole) share.ours = start >= from && start < to;
  return share;
}

// Takes out of a map or list as many of the items that `wanted` leaves out as the document is accepted without,
// halving those that it cannot take out at once; then cuts alike within each item that stays and is not wholly the
// slice's.
class Cutter {
 public:
  Cutter(Json& root, Accepts accepts) : root_(root), accepts_(std::move(accepts)) {}

  void cut(Json& value, const Share& share) {
    const Json original = value;
    std::vector<bool> kept(share.within.size(), true);
    const auto rebuild = [&] {
      Json copy = original.is_object() ? Json::object() : Json::array();
      std::size_t index = 0;
      for (const auto& item : original.items()) {
        if (!kept[index++]) continue;
        if (copy.is_object()) {
          copy[item.key()] = item.value();
        } else {
          copy.push_back(item.value());
        }
      }
      value = std::move(copy);
    };
    std::vector<std::size_t> others;
    for (std::size_t index = 0; index < kept.size(); ++index) {
      if (!share.within[index].ours) others.push_back(index);
    }
    checks_ = 0;
    takeOut(others, kept, rebuild);
    // The longest first, as most is to be cut there, and what is left of it may need less of the others.
    std::vector<std::pair<Json*, const Share*>> within;
    std::size_t index = 0;
    for (auto& item : value.items()) {
      while (!kept[index]) ++index;
      const Share& part = share.within[index++];
      if (item.value().is_structured() && !(part.whole && part.ours)) within.emplace_back(&item.value(), &part);
    }
    std::stable_sort(within.begin(), within.end(),
                     [](const auto& a, const auto& b) { return a.second->bytes > b.second->bytes; });
    for (const auto& [item, part] : within) cut(*item, *part);
  }

  // Takes out as many of `items` as the document is accepted without.
  void takeOut(const std::vector<std::size_t>& items, std::vector<bool>& kept, const std::function<void()>& rebuild) {
    if (items.empty() || checks_ == kMostChecks) return;
    ++checks_;
    for (const std::size_t item : items) kept[item] = false;
    rebuild();
    if (accepts_(root_)) return;
    for (const std::size_t item : items) kept[item] = true;
    rebuild();
    if (items.size() == 1) return;
    const auto half = items.begin() + static_cast<std::ptrdiff_t>(items.size() / 2);
    takeOut({items.begin(), half}, kept, rebuild);
    takeOut({half, items.end()}, kept, rebuild);
  }

 private:
  Json& root_;
  Accepts accepts_;
  int checks_ = 0;
};

// The slices of a document that the check accepts whole, each cut down to its share and what the check needs.
std::vector<Json> slicesOf(const Json& document, const Accepts& accepts) {
  std::size_t bytes = 0;
  bytes = shareOf(document, bytes, 0, 0).bytes;
  const std::size_t count = std::max<std::size_t>(1, bytes / kSliceBytes);
  std::vector<Json> slices;
  for (std::size_t taken = 0; taken < std::min(count, kMostSlices); ++taken) {
    const std::size_t slice = taken * count / std::min(count, kMostSlices);
    std::size_t at = 0;
    const Share share = shareOf(document, at, slice * bytes / count, (slice + 1) * bytes / count);
    Json cut = document;
    Cutter(cut, accepts).cut(cut, share);
    slices.push_back(std::move(cut));
  }
  return slices;
}

template <typename Check>
bool passes(const Check& check) {
  try {
    check();
    return true;
  } catch (const LoadError&) {
    return false;
  }
}

// Of the entries, those that a document needs to pass the check.
std::map<std::string, std::string> entriesFor(const Json& document, std::map<std::string, std::string> entries) {
  std::vector<std::string> names;
  for (const auto& [name, _] : entries) names.push_back(name);
  std::vector<bool> kept(names.size(), true);
  std::map<std::string, std::string> needed;
  const auto rebuild = [&] {
    needed.clear();
    for (std::size_t index = 0; index < names.size(); ++index) {
      if (kept[index]) needed.emplace(names[index], entries.at(names[index]));
    }
  };
  Json root = document;
  Cutter cutter(root, [&](const Json& text) { return passes([&] { checkLevel(*LvxFile::fromParts(text, needed)); }); });
  std::vector<std::size_t> all(names.size());
  for (std::size_t index = 0; index < all.size(); ++index) all[index] = index;
  cutter.takeOut(all, kept, rebuild);
  rebuild();
  return needed;
}

void write(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace
}  // namespace quorrel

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
  static const std::string pixel = webpOf(Bitmap(1, 1));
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
    const Json document = Json::parse(entries["document.json"]);
    entries.erase("document.json");
    for (auto& [entry, content] : entries) content = entry.starts_with("pictures/") ? pixel : "";

    int drawing = 0;
    const Json classes = document.value("classes", Json::object());
    for (const auto& [_, clip] : classes.items()) {
      write(folder / "level_clip" / (name + "-" + std::to_string(++drawing) + ".json"), jsonText(clip));
    }

    const LvxFilePtr file = LvxFile::fromParts(document, entries);
    std::vector<Json> rulesSlices;
    if (const auto rules = document.find("level"); rules != document.end()) {
      const Json number = (*rules)["level"];
      const auto accepts = [&](const Json& cut) {
        return cut.value("level", Json()) == number && passes([&] { const LevelDocument checked(*file, cut); });
      };
      rulesSlices = slicesOf(*rules, accepts);
      int slice = 0;
      for (const Json& cut : rulesSlices) {
        write(folder / "level_rules" / (name + "-" + std::to_string(++slice) + ".json"), jsonText(cut));
      }
    }

    const auto accepts = [&](const Json& cut) {
      return passes([&] { checkLevel(*LvxFile::fromParts(cut, entries)); });
    };
    // Each slice of the rules with the drawings and texts that it needs: the drawings have a fuzzer of their own.
    std::vector<Json> slices;
    for (const Json& rules : rulesSlices) {
      Json cut = document;
      cut["level"] = rules;
      for (const char* part : {"classes", "texts"}) {
        if (!cut.contains(part) || !cut[part].is_structured()) continue;
        std::size_t at = 0;
        Cutter(cut, accepts).cut(cut[part], shareOf(cut[part], at, 0, 0));
      }
      slices.push_back(std::move(cut));
    }
    // A file that the check refuses, such as a panel's, is a seed whole.
    const bool accepted = !slices.empty() && accepts(slices.front());
    if (!accepted) slices = {document};
    int slice = 0;
    for (const Json& cut : slices) {
      const std::string text = jsonText(cut);
      const std::string stem = name + "-" + std::to_string(++slice);
      StoredZip zip;
      std::string names;
      for (const auto& [entry, content] : accepted ? entriesFor(cut, entries) : entries) {
        zip.add(entry, content);
        names += entry + '\n';
      }
      write(folder / "level_document" / (stem + ".json"), names + '\0' + text);
      const std::string lvx = zip.with("document.json", text);
      // As the fuzzer takes it.
      if (accepted && !passes([&] { checkLevel(*LvxFile::load(lvx)); })) {
        std::cerr << argv[i] << ": slice " << slice << " is refused\n";
        return 1;
      }
      write(folder / "level_file" / (stem + ".lvx"), lvx);
    }
  }
  return 0;
}
