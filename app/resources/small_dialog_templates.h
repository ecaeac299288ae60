// The templates of the caption, colours and texts dialogs, registered with the program's other resources.
#pragma once

namespace yarnlog {

void RegisterSmallDialogTemplates();

}  // namespace yarnlog
