#include "shell/ShellRoot.h"

#include "economy/Economy.h"
#include "levelflow/LevelFlow.h"
#include "services/Services.h"
#include "shell/CloudPanels.h"
#include "shell/ExitPanel.h"
#include "shell/LanguageChoosers.h"
#include "shell/Launch.h"
#include "shell/Lifecycle.h"
#include "shell/PrivacyPopup.h"
#include "shell/SettingsPanel.h"
#include "ui/ShellContext.h"

namespace quorrel {

// Built from the top down, so a component may refer to those above it.
struct ShellRoot::Components {
  Components(Stage& stage, Platform& platform) : shell(stage, platform) {
    wireSettings();
    economy.CheckNetBeforeSave = [this] { cloud.account().CheckNetBeforeSave(); };
  }

  void wireSettings();

  ShellContext shell;
  Launch launch{shell};
  Lifecycle lifecycle{shell};
  Services services{shell};
  Economy economy{shell, services};
  SettingsPanel settings{shell};
  CloudPanels cloud{shell, settings.panel()};
  PrivacyPopup privacy{shell, [this] { services.contact.openBlankMail(); }};
  LanguageChoosers choosers{shell, [this] { services.analytics.logLanguageEvent(shell.language.label()); }};
  ExitPanel exitPanel{shell, [this] { services.promotion.newGamePromotion(); }};
  LevelFlow flow{shell,
                 services,
                 economy,
                 {.openSettings = [this] { settings.open(); },
                  .main_langfun = [this] { choosers.main_langfun(); },
                  .CheckNetBeforeSave = [this] { cloud.account().CheckNetBeforeSave(); },
                  .submitScore = [this] { cloud.account().submitScore(); }}};
};

void ShellRoot::Components::wireSettings() {
  Panel& panel = settings.panel();
  panel.onPress("lan_btn", [this] { choosers.main_langfun(); });
  panel.onClick("privacy", [this] { privacy.open(); });
  panel.onClick("contact", [this] { services.contact.ContactFun(); });
  panel.onPress("Adprivacy1", [this] { services.consent.ShowFun(); });
  panel.onPress("moregame", [this] {
    shell.sounds.ClickSound();
    services.links.moreGames();
  });
  panel.onPress("rateUs1", [this] {
    shell.sounds.ClickSound();
    services.links.RateMe();
  });
}

ShellRoot::ShellRoot(Stage& stage, Platform& platform) : components_(std::make_unique<Components>(stage, platform)) {
  context().screens.go(Screen::Splash);
}

ShellRoot::~ShellRoot() = default;

// Over a level the resume pop-up stays until it is answered, so that play goes on only when the player is ready;
// elsewhere there is nothing to hold, and the game goes on at once. The window keeps its orientation by itself.
void ShellRoot::activate() {
  if (!level()) context().continueFun();
}

void ShellRoot::deactivate() {
  components_->lifecycle.deActivate();
}
void ShellRoot::backKey() {
  components_->exitPanel.backKey();
}

int ShellRoot::screen() const {
  return static_cast<int>(context().screens.current());
}
int ShellRoot::ssst() const {
  return context().ssst;
}
LevelRoot* ShellRoot::level() const {
  return components_->flow.level();
}
int ShellRoot::coins() const {
  return record().integer("tcoin");
}
const ProgressRecord& ShellRoot::record() const {
  return context().record;
}
ShellContext& ShellRoot::context() const {
  return components_->shell;
}

}  // namespace quorrel
