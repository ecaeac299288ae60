// The registration of the files an Enroller run names, each by the tool its name asks for, and the
// message boxes that report the outcome.
#pragma once

#include <string>

#include "tools/enroller/enroller_command_line.h"

// This platform has one architecture, so there is one pass, over the files in order. An argument naming
// "Showdeck.ocx" or "libShowdeck.so" is registered by the "regsvr32" in programFolder with "/s" and the
// argument, started in programFolder and waited for; one naming "Slidehook40.dll" needs a .NET
// registration tool that this platform lacks, and fails as a missing tool does (code 2); any other
// starts nothing. A tool that cannot be started or ends with a code other than 0 shows the error with
// that code and the argument, and ends the pass. Without a failure the success message is shown. Every
// box has the title as caption and the information icon. True when nothing failed.
bool RegisterFiles(const std::string& programFolder, const myCommandLine& commandLine);
