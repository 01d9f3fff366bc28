/*
 * Builds zip archives, WebP images and LVX files in memory, so that tests need no files on disk.
 */
#include "support/LvxParts.h"

#include <webp/encode.h>
#include <zip.h>

#include <nlohmann/json.hpp>

namespace quorrel {

std::string zipOf(const std::map<std::string, std::string>& entries) {
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  // Closing the archive gives up its hold on the buffer. This extra one keeps the finished bytes
  // readable until zip_source_free below.
  zip_source_keep(buffer);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    // The bytes are not copied here but read in zip_close, so entries must live until then.
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
  }
  zip_close(archive);

  zip_stat_t stat;
  zip_source_stat(buffer, &stat);
  std::string bytes(stat.size, '\0');
  zip_source_open(buffer);
  zip_source_read(buffer, bytes.data(), bytes.size());
  zip_source_close(buffer);
  zip_source_free(buffer);
  return bytes;
}

std::string webpOf(const Bitmap& bitmap) {
  std::uint8_t* output = nullptr;
  const std::size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data()),
                                                  bitmap.width, bitmap.height, bitmap.pitch(), &output);
  std::string bytes(output, output + size);
  WebPFree(output);
  return bytes;
}

LvxFilePtr lvxOf(std::string_view document, std::map<std::string, std::string> entries) {
  Json json = Json::parse(document);
  // emplace leaves an existing key alone, so a document can still state a format of its own.
  json.emplace("format", 1);
  return LvxFile::fromParts(json, std::move(entries));
}

}  // namespace quorrel
