/*
 * Wires the five contact buttons of a clip, and shows the pop-up that holds them in one of two
 * states. The mail button opens a filled mail and the other four open a link from the settings,
 * while openBlankMail goes straight to a mail without the pop-up.
 */
#include "services/ContactPage.h"

#include <utility>

#include "services/SupportMail.h"
#include "ui/Button.h"

namespace quorrel {
namespace {

// Each button, and the setting that holds its link.
constexpr std::pair<const char*, const char*> kPages[] = {{"fbOrvane", "facebook_link"},
                                                          {"instaOrvane", "instagram_link"},
                                                          {"tweetOrvane", "twitter_link"},
                                                          {"watsappOrvane", "whatsapp_link"}};

}  // namespace

void wireContactButtons(ShellContext& shell, Clip& via) {
  clickButton(via["mailOrvane"], [&shell] { shell.platform.links->open(filledSupportMailLink(shell)); });
  for (const auto& page : kPages) {
    // The pair is copied into the handler, which reads the link only when clicked. The shell is
    // held by reference and must outlive the buttons.
    clickButton(via[page.first],
                [&shell, page] { shell.platform.links->open(shell.platform.settings.text(page.second)); });
  }
}

ContactPage::ContactPage(ShellContext& shell)
    : shell_(shell), panel_(shell, Layer::Panels, "contactPage_mc", "contactPage") {
  panel_.closeOn("btnClose");
  wireContactButtons(shell, panel_["via"]);
}

void ContactPage::openBlankMail() {
  shell_.platform.links->open(SupportMailLink(shell_.platform.settings, "", ""));
}

void ContactPage::open(int state) {
  shell_.sounds.Alertsound();
  panel_.clip().goTo(state);
  panel_.show();
}

}  // namespace quorrel
