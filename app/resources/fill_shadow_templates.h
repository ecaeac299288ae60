// The Format dialog's "Fill" and "Shadow" page templates and the strings of their pages, registered
// with the program's other resources.
#pragma once

namespace yarnlog {

void RegisterFillAndShadowTemplates();

}  // namespace yarnlog
