// CUGDLEdit: the drop-list cells' editor: the masked editor that completes the typed text from its
// drop list, lets the arrows move the open list and Return choose from it, and keeps the edit going
// while the list or the drop button takes the focus.
#pragma once

#include "app/grid/drop_list_type.h"
#include "app/grid/masked_edit.h"

class CUGDLEdit : public CUGTLMaskedEdit {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // The cell type the grid registers for its drop-list cells; its list is the one the editor completes from.
  CUGDropListTypeEx& DropListType() { return m_dropList; }
  bool IsArmed() const { return m_bArmed; }

  void GrowHook() override { GrowToFit(); }
  void BeforeMaskApplied() override { GrowToFit(); }

 protected:
  KeyAnswer SteerKey(UINT key) override;
  Verify CharVerify() const override { return Verify::kGridOnly; }

 private:
  int OnCreate(LPCREATESTRUCT create);
  LRESULT OnKillFocus(WPARAM gaining, LPARAM);
  LRESULT OnReflectedCommand(WPARAM wParam, LPARAM lParam);
  // The rest of the first entry the text begins, selected.
  void Complete();
  // Wider to the edge of the cell the text reaches into; taller to the cell under the text's end.
  void GrowToFit();
  // The strip of the drop button right of the editor, in screen pixels.
  CRect DropButtonOnScreen() const;

  bool m_bArmed = true;
  CUGDropListTypeEx m_dropList;
  bool m_bCompleting = false;
};
