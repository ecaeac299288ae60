// The presentation toolbar's bar and button pictures and the presentation view's panning hand, drawn
// in code and added to the program's resources.
#pragma once

namespace res {
class ResourceTable;
}

namespace yarnlog {

void AddPresentationPictures(res::ResourceTable& table);

}  // namespace yarnlog
