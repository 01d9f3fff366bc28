/*
 * Sets up the category and the channel first, then follows the permission as it stands: it either
 * registers the device or stores the denial.
 */
#include "shell/PushRegistration.h"

namespace quorrel {

void registerForPush(Push& push, ProgressRecord& record) {
  if (!push.supported()) return;
  push.setUp({.category = "INVITE_CATEGORY",
              .actions = {{"Accept", "ACCEPT_IDENTIFIER"}, {"Delete", "DELETE_IDENTIFIER", true}},
              .channelId = "test_channel",
              .channelName = "Test Channel"});

  const PushAuthorisation status = push.authorisation();
  // Any other status changes neither the device nor the record.
  if (status == PushAuthorisation::Authorised) {
    push.registerDevice({});
  } else if (status == PushAuthorisation::Denied) {
    record.setFlag("isNotificationDenied", true);
    record.MainStorage();
  }
}

}  // namespace quorrel
