/*
 * Fetches by name from the address that the settings give under promotion_server. Both public
 * calls end in fetch(), which wraps the caller's callbacks so that the transfer's entry in the
 * list goes once the answer or the error has been passed on.
 */
#include "services/PromotionServer.h"

namespace quorrel {
namespace {

// 16 << 20 is 16,777,216 bytes, the cap that fetchFile() sets on an answer.
constexpr std::size_t kMaxFileBytes = 16 << 20;

}  // namespace

void PromotionServer::fetchDocument(const std::string& name, std::function<void(const XmlElement&)> done,
                                    std::function<void()> failed) {
  HttpsRequest request;
  request.onComplete = [done = std::move(done)](const std::string& body) {
    if (const auto root = parseXml(body)) done(*root);
  };
  if (failed) request.onError = [failed = std::move(failed)](int) { failed(); };
  // The time in the query keeps caches from answering.
  fetch(name, std::to_string(platform_.events.now()), std::move(request));
}

void PromotionServer::fetchFile(const std::string& name, std::function<void(std::string)> done) {
  fetch(name, "", {.onComplete = std::move(done), .maxBytes = kMaxFileBytes});
}

void PromotionServer::fetch(const std::string& name, const std::string& query, HttpsRequest request) {
  const std::string address = platform_.settings.address("promotion_server", name);
  if (!address.empty()) request.url = address + "?" + query;
  // The entry comes first because both callbacks need its place; a list keeps that iterator valid
  // while other transfers come and go.
  const auto place = transfers_.emplace(transfers_.end());
  request.onComplete = [this, place, done = std::move(request.onComplete)](std::string body) {
    done(std::move(body));
    transfers_.erase(place);
  };
  request.onError = [this, place, failed = std::move(request.onError)](int code) {
    if (failed) failed(code);
    transfers_.erase(place);
  };
  *place = platform_.https->get(std::move(request));
}

}  // namespace quorrel
