// The shared utility library, one header per job.
#pragma once

#include "utility/diagnostics.h"
#include "utility/exe_image_version.h"
#include "utility/file_dates.h"
#include "utility/file_viewers.h"
#include "utility/folder_files.h"
#include "utility/folders.h"
#include "utility/maker_keys.h"
#include "utility/printers.h"
#include "utility/program_start.h"
#include "utility/registry_keys.h"
#include "utility/small_texts.h"
#include "utility/version_info.h"
