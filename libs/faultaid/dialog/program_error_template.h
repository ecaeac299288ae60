// The "Program Error" dialog's template: its caption, size, font and control table.
#pragma once

namespace faultaid {

// Registers the template under IDD_PROGRAM_ERROR.
void RegisterProgramErrorTemplate();

}  // namespace faultaid
