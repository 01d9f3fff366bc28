// Fetches documents and files from the promotion server, and keeps each transfer alive until it has been answered.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/Xml.h"

namespace quorrel {

class PromotionServer {
 public:
  explicit PromotionServer(Platform& platform) : platform_(platform) {}

  // An answer that is not XML calls neither.
  void fetchDocument(const std::string& name, std::function<void(const XmlElement&)> done,
                     std::function<void()> failed = {});
  void fetchFile(const std::string& name, std::function<void(std::string bytes)> done);

 private:
  void fetch(const std::string& name, const std::string& query, HttpsRequest request);

  Platform& platform_;
  std::list<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace quorrel
