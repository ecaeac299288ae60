// The test bench's dialog templates: its main dialog and its About box.
#pragma once

namespace huebench {

void RegisterHuebenchTemplates();

}  // namespace huebench
