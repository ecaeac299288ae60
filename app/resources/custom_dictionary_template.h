// The Custom Dictionary dialog's template, registered with the program's other resources.
#pragma once

namespace yarnlog {

void RegisterCustomDictionaryTemplate();

}  // namespace yarnlog
