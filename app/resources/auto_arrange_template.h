// The Auto Arrange Events dialog's template, registered with the program's other resources.
#pragma once

namespace yarnlog {

void RegisterAutoArrangeTemplate();

}  // namespace yarnlog
