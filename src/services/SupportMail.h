// The mail to the maker's support, as a link that the device's mail app opens with the message filled in.
#pragma once

#include <string>

#include "ui/ShellContext.h"

namespace quorrel {

std::string SupportMailLink(const Settings& settings, const std::string& subject, const std::string& body);
// With the subject and the form to fill in, in the language of the stage.
std::string filledSupportMailLink(const ShellContext& shell);

}  // namespace quorrel
