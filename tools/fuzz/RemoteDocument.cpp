// One of the documents that servers send, of any bytes, read as the app reads it: the XML reader, and then the
// reader of that document.
#include "levelflow/StoredLevels.h"
#include "platform/Xml.h"
#include "services/Campaign.h"
#include "services/UpdateNotice.h"
#include "services/Version.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorrel;
  const std::optional<XmlElement> document = parseXml(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!document) return 0;
#if defined(LEVEL_LIST)
  listedVersions(*document);
#elif defined(OFFER)
  for (const int bits : {32, 64}) versionBefore("1.0", offeredVersion(*document, bits));
#elif defined(PROMOTION)
  const Campaign campaign = Campaign::read(*document);
  versionBefore("1.0", campaign.appId);
#endif
  return 0;
}
