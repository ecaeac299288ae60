// The templates of the Search dialog and its Simple, Date & Time and Advanced pages.
#pragma once

namespace yarnlog {

void RegisterSearchTemplates();

}  // namespace yarnlog
