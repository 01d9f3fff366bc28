/*
 * Offers sign-in, leaderboards and saved games on top of a CloudFolder, with a script deciding
 * whether each operation succeeds. Operations on the folder go through request, which hands them
 * true only if the script agrees and the player is signed in. Saving compares revisions: a
 * mismatch gives the caller a conflict holding both versions, which resolve settles by storing the
 * one to keep.
 */
#include "platform/local/CloudFolder.h"
#include "platform/local/Script.h"
#include "platform/local/StandIns.h"

namespace quorrel {
namespace {

class LocalGameServices : public GameServices {
 public:
  LocalGameServices(Platform& platform, std::unique_ptr<Storage> cloud)
      : platform_(platform), cloud_(std::move(cloud)) {}

  bool supported() const override { return script("games").supported(); }

  Availability availability() const override {
    if (!supported() || script("games").says("missing")) return Availability::Missing;
    // Once the dialog has been shown, a resolvable service counts as available for as long as this
    // object lives.
    return script("games").says("resolvable") && !resolved_ ? Availability::Resolvable : Availability::Available;
  }

  void showResolutionDialog() override { resolved_ = true; }
  void initialise(Done done) override { script("games").answer(std::move(done)); }

  bool signedIn() const override { return signedIn_; }
  void signIn(Done done) override { changeSignIn(true, std::move(done)); }
  void signOut(Done done) override { changeSignIn(false, std::move(done)); }

  bool leaderboardsSupported() const override { return supported() && script("games.leaderboard").supported(); }

  void submitScore(const std::string& board, int score) override {
    request("games.leaderboard", [=, this](bool ok) {
      if (ok) cloud_.submit(board, account(), score);
    });
  }

  void showLeaderboard(const std::string& board) override {
    request("games.leaderboard", [=, this](bool ok) {
      if (ok && platform_.presenter) platform_.presenter->showLeaderboard(cloud_.leaderboard(board));
    });
  }

  bool savedGamesSupported() const override { return supported() && script("games.list").supported(); }

  void list(std::function<void(std::optional<std::vector<Snapshot>>)> done) override {
    request("games.list", [=, this](bool ok) {
      if (!ok) return done(std::nullopt);
      std::vector<Snapshot> snapshots = cloud_.snapshots(account());
      // A list leaves out the saved data itself; open gives a snapshot with it.
      for (Snapshot& snapshot : snapshots) snapshot.data.clear();
      done(std::move(snapshots));
    });
  }

  void open(const std::string& name, SnapshotDone done) override {
    request("games.open", [=, this](bool ok) { done(ok ? cloud_.find(account(), name) : std::nullopt); });
  }

  // The snapshot reaches the folder with its first save.
  void create(const std::string& name, SnapshotDone done) override {
    request("games.create", [=, this](bool ok) {
      // A name that is already taken gives nothing, and so does a refused request.
      done(ok && !cloud_.find(account(), name) ? std::optional(Snapshot{name}) : std::nullopt);
    });
  }

  void save(const Snapshot& snapshot, std::function<void(SaveResult)> done) override {
    // The answer may come after the caller's snapshot is gone, so a copy is kept. Its time is that
    // of the call, not of the answer.
    Snapshot mine = snapshot;
    mine.modified = platform_.application->calendar().epochMs;
    request("games.save", [=, this](bool ok) {
      if (!ok) return done({});
      const std::optional<Snapshot> theirs = cloud_.find(account(), mine.name);
      // If the caller last saw revision 4 and the folder now holds 5, nothing is written and the
      // conflict gets the id "5". A name that the folder does not hold is stored whatever its
      // revision.
      if (theirs && theirs->revision != mine.revision) {
        return done({.conflict = SnapshotConflict{std::to_string(theirs->revision), *theirs, mine}});
      }
      done({.saved = cloud_.put(account(), mine)});
    });
  }

  void resolve(const std::string& conflictId, const Snapshot& keep, SnapshotDone done) override {
    request("games.resolve", [=, this](bool ok) {
      const std::optional<Snapshot> theirs = cloud_.find(account(), keep.name);
      // The id is the revision that the conflict was found against. If another save has since made
      // 5 into 6, the id "5" no longer matches and nothing is stored, so that newer snapshot is
      // not overwritten unseen.
      const bool stillOpen = theirs && std::to_string(theirs->revision) == conflictId;
      done(ok && stillOpen ? cloud_.put(account(), keep) : std::nullopt);
    });
  }

  void remove(const std::string& name, Done done) override {
    // Removing has no operation of its own in the script: it succeeds or fails with "games.save".
    request("games.save", [=, this](bool ok) { done(ok && cloud_.remove(account(), name)); });
  }

 private:
  Script script(const std::string& operation) const { return {platform_, operation}; }
  // The setting is looked up on each use, so a change of account takes effect with the next
  // operation.
  const std::string& account() const { return platform_.settings.text("cloud_account"); }

  void request(const std::string& operation, std::function<void(bool ok)> serve) {
    // Sign-in is checked when the answer arrives, not when the request is made, so signing out in
    // between makes it fail.
    script(operation).answer([this, serve = std::move(serve)](bool ok) { serve(ok && signedIn_); });
  }

  void changeSignIn(bool wanted, Done done) {
    script("games.signin").answer([=, this](bool ok) {
      // A failed attempt leaves the player signed in or out as before.
      if (ok) signedIn_ = wanted;
      done(ok);
    });
  }

  Platform& platform_;
  CloudFolder cloud_;
  bool resolved_ = false;
  bool signedIn_ = false;
};

}  // namespace

std::unique_ptr<GameServices> makeLocalGameServices(Platform& platform, std::unique_ptr<Storage> cloud) {
  return std::make_unique<LocalGameServices>(platform, std::move(cloud));
}

}  // namespace quorrel
