// The Options dialog's "Spelling" page template, registered with the program's other resources.
#pragma once

namespace yarnlog {

void RegisterPreferencesSpellingTemplate();

}  // namespace yarnlog
