// The update checker's three dialogs in dialog units.
#pragma once

// Registers them (and the progress bar's control class) once per process.
void RegisterPatchwardenTemplates();
