// The two steps of the delimited-text import wizard, registered with the program's other resources.
#pragma once

namespace yarnlog {

void RegisterImportWizardTemplates();

}  // namespace yarnlog
