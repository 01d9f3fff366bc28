// Makes the pieces of small .lvx files in memory.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "display/LvxFile.h"
#include "platform/Bitmap.h"

namespace quorrel {

std::string zipOf(const std::map<std::string, std::string>& entries);
std::string webpOf(const Bitmap& bitmap);
// A file from the JSON text of its document; "format" may be left out.
LvxFilePtr lvxOf(std::string_view document, std::map<std::string, std::string> entries = {});

}  // namespace quorrel
