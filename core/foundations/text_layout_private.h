// The clip regions of a device context's two handles, saved for the time text is drawn clipped.
#pragma once

#include "platform/gdi/dc.h"

namespace TEXTOUT {

class SavedClipRegions {
 public:
  // Copies the clip region of the output and of the attribute context (once when they are the same).
  explicit SavedClipRegions(CDC* dc);
  ~SavedClipRegions();  // deletes the copies, restored or not
  SavedClipRegions(const SavedClipRegions&) = delete;
  SavedClipRegions& operator=(const SavedClipRegions&) = delete;

  // Gives each context its saved region back; a context that had none is left without one.
  void Restore() const;

 private:
  struct Saved {
    HDC dc = nullptr;
    HRGN region = nullptr;  // null: the context had no clip region
  };
  Saved saved_[2];
  int count_ = 0;
};

// Clips the output context to a logical rectangle (converted to device pixels).
void ClipOutputTo(CDC* dc, const RECT& logical);

}  // namespace TEXTOUT
