/*
 * Assembles a Platform part by part. The settings move into it first, since the cloud folder and
 * the parts made afterwards are given them from there. makeHeadlessPlatform() then adds a virtual
 * clock, silent audio and outlets that write into the caller's Recording.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <cstdlib>
#include <fstream>

#include "platform/desktop/CurlHttps.h"
#include "platform/desktop/DesktopApplication.h"
#include "platform/desktop/Folder.h"
#include "platform/local/SilentAudio.h"
#include "platform/local/StandIns.h"

namespace quorrel {
namespace {

namespace fs = std::filesystem;

// The file is opened anew for each line and flushed by std::endl, so a line is handed to the
// system before the outlet answers. False means that opening or writing failed.
Outlet appendingTo(fs::path file) {
  return [file = std::move(file)](const std::string& line) {
    return static_cast<bool>(std::ofstream(file, std::ios::app) << line << std::endl);
  };
}

Outlet recordingIn(std::vector<std::string>& texts) {
  // Captures by reference, so the vector must live as long as the outlet.
  return [&texts](const std::string& text) {
    texts.push_back(text);
    return true;
  };
}

}  // namespace

std::unique_ptr<Platform> makeCommonPlatform(PlatformOptions options, EventQueue::Time time, std::uint32_t seed) {
  const fs::path data = options.dataFolder;
  std::error_code playsOnWithoutSaving;
  // Made now, although Folder would make it at its first write, because the analytics outlet opens
  // a file in it without creating the folder.
  fs::create_directories(data, playsOnWithoutSaving);

  auto platform = std::make_unique<Platform>(std::move(options.settings), time);
  // Read from the platform, as options.settings has been moved from.
  const fs::path cloud = platform->settings.text("cloud_folder");
  platform->application = std::make_unique<DesktopApplication>(*platform, seed);
  platform->storage = std::make_unique<Folder>(data);
  platform->content = std::make_unique<Folder>(options.contentFolder);
  platform->https = makeCurlHttps(platform->events, platform->settings);
  platform->network = makeLocalNetwork(*platform);
  platform->adverts = makeLocalAdverts(*platform);
  platform->consent = makeLocalConsent(*platform);
  platform->analytics = makeLocalAnalytics(*platform, appendingTo(data / "analytics.jsonl"));
  platform->games = makeLocalGameServices(*platform, std::make_unique<Folder>(cloud.empty() ? data / "cloud" : cloud));
  platform->push = makeLocalPush(*platform);
  return platform;
}

std::string defaultDataFolder() {
  const char* chosen = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_DATA_HOME counts as unset. With HOME at /home/player the result is then
  // /home/player/.local/share/quorrel-escape; without HOME it starts from the current folder.
  return (chosen && *chosen ? fs::path(chosen) : fs::path(home ? home : ".") / ".local/share") / "quorrel-escape";
}

std::unique_ptr<Platform> makeHeadlessPlatform(PlatformOptions options, Recording& recording, std::uint32_t seed) {
  auto platform = makeCommonPlatform(std::move(options), EventQueue::Time::Virtual, seed);
  platform->audio = std::make_unique<SilentAudio>(&recording);
  platform->links = makeLocalLinks(*platform, recordingIn(recording.links));
  platform->share = makeLocalShare(*platform, recordingIn(recording.shares));
  return platform;
}

}  // namespace quorrel
