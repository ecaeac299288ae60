// CGDocList: a graphic event's row of document-type icons, whose types and names are the attachments'.
#pragma once

#include "core/events/doc_type_names.h"

class CGDocList : public DocTypeNames {};
