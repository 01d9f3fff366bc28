/*
 * Reads gettext catalogues into maps from context and text to translation, and looks texts up in
 * them. The constructor loads the shared catalogues; addOwn then lays a file's entries over them,
 * with the file's name as context where they have none. Lookups and poEntry both split a text by
 * keyOf, so an entry written for a text is found by it once translated.
 */
#include "pack/Translations.h"

#include "display/Languages.h"
#include "pack/Value.h"

namespace quorrel::pack {

namespace {

constexpr char kContextEnd = '|';

// Takes what lies between the first and the last quote; a line without quotes gives an empty text.
// After a backslash, n is a newline and a quote or backslash stands for itself.
std::string unquoted(const std::string& line) {
  std::string text;
  const std::size_t end = line.rfind('"');
  for (std::size_t i = line.find('"') + 1; end != line.npos && i < end; ++i) {
    const bool isEscape = line[i] == '\\';
    i += isEscape;
    text += isEscape && line[i] == 'n' ? '\n' : line[i];
  }
  return text;
}

}  // namespace

Translations::Translations(const Path& folder, Sources& sources) {
  for (const Language& language : kLanguages) {
    const auto po = sources.read(folder / (std::string(language.locale) + ".po"));
    if (po) catalogues_[std::string(language.label)] = parse(*po, &shared_);
  }
}

void Translations::addOwn(const Path& folder, const std::string& fileName, Sources& sources) {
  for (const Language& language : kLanguages) {
    const auto po = sources.read(folder / (std::string(language.locale) + ".po"));
    if (!po) continue;
    Catalogue& catalogue = catalogues_[std::string(language.label)];
    for (auto& [key, translation] : parse(*po)) {
      // An entry with a context of its own keeps it, and so replaces a shared one of that context
      // for every file.
      catalogue[{key.first.empty() ? fileName : key.first, key.second}] = std::move(translation);
    }
  }
}

Translations::Catalogue Translations::parse(const std::string& po, std::set<std::string>* texts) {
  Catalogue catalogue;
  std::string context, id, ignored;
  std::string* current = &ignored;
  bool fuzzy = false;
  for (const std::string& line : split(po, "\r\n")) {
    if (line.starts_with("#,")) fuzzy = line.find("fuzzy") != line.npos;
    if (line.starts_with('#')) continue;
    if (line.starts_with("msgctxt")) current = &context;
    if (line.starts_with("msgid")) current = &id;
    if (line.starts_with("msgstr")) {
      if (texts && !id.empty()) texts->insert(context.empty() ? id : context + kContextEnd + id);
      // Quoted lines that follow are appended through this pointer, which stays valid as the map
      // grows. A fuzzy translation goes to a text that is never read.
      current = fuzzy ? &ignored : &(catalogue[{context, id}] = "");
      context = id = "";
      fuzzy = false;
    }
    *current += unquoted(line);
  }
  // An empty translation left here would hide the shared one in lookups and count as present in
  // lacking.
  std::erase_if(catalogue, [](const auto& entry) { return entry.second.empty(); });
  return catalogue;
}

std::map<std::string, std::string> Translations::of(const std::string& text, const std::string& fileName) const {
  std::map<std::string, std::string> found;
  const TextKey key = keyOf(text);
  for (const auto& [language, catalogue] : catalogues_) {
    auto entry = catalogue.find({key.context.empty() ? fileName : key.context, key.english});
    if (entry == catalogue.end() && key.context.empty()) entry = catalogue.find({"", text});
    if (entry != catalogue.end()) found[language] = entry->second;
  }
  // The text still carries its context, so 'drumsticks|Stick' gives 'Stick' as its English.
  if (!key.context.empty()) found[std::string(kEnglish)] = key.english;
  return found;
}

std::vector<std::string> Translations::lacking(const std::string& text, const std::string& fileName) const {
  const auto found = of(text, fileName);
  std::vector<std::string> locales;
  for (const Language& language : kLanguages) {
    if (language.label != kEnglish && !found.contains(std::string(language.label))) {
      locales.emplace_back(language.locale);
    }
  }
  return locales;
}

std::string poQuoted(const std::string& text) {
  std::string out = "\"";
  // A newline becomes a backslash and n, which keeps the text on one line; unquoted reverses this.
  for (const char c : text) {
    if (c == '"' || c == '\\' || c == '\n') out += '\\';
    out += c == '\n' ? 'n' : c;
  }
  return out + "\"";
}

TextKey keyOf(const std::string& text) {
  // Only the first bar parts the text: 'a|b|c' has the context 'a' and the English 'b|c'.
  const std::size_t end = text.find(kContextEnd);
  if (end == text.npos) return {"", text};
  return {text.substr(0, end), text.substr(end + 1)};
}

std::string poEntry(const std::string& text, const std::string& comment) {
  const TextKey key = keyOf(text);
  std::string entry = "#." + comment + "\n";
  if (!key.context.empty()) entry += "msgctxt " + poQuoted(key.context) + "\n";
  return entry + "msgid " + poQuoted(key.english) + "\nmsgstr \"\"\n";
}

}  // namespace quorrel::pack
