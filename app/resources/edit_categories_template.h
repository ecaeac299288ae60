// The Edit Category Names dialog's template and its page's.
#pragma once

namespace yarnlog {

void RegisterEditCategoriesTemplates();

}  // namespace yarnlog
