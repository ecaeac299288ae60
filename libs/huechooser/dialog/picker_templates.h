// The control tables of the colour dialog and of its Reset question.
#pragma once

namespace huechooser {

// Registers both templates in the calling module (a later call replaces them).
void RegisterPickerTemplates();

}  // namespace huechooser
