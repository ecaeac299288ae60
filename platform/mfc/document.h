// CDocument: the data a frame's views show; new, open, save and close, the modified flag, the title and
// update hints to the views.
#pragma once

#include <vector>

#include "platform/mfc/cmd_target.h"
#include "platform/win/cstring.h"

class CView;
class CFrameWnd;
class CDocTemplate;

// A place in the document's list of views.
struct __POSITION;
using POSITION = __POSITION*;

class CDocument : public CCmdTarget {
  VZ_DECLARE_DYNAMIC(CDocument)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CDocument() = default;
  ~CDocument() override;

  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(const wchar_t* title);
  const CString& GetPathName() const { return m_strPathName; }
  // Sets the path and, from its file name, the title; with addToMRU the path joins the recent files.
  virtual void SetPathName(const wchar_t* path, BOOL addToMRU = TRUE);
  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

  // Empties the document before new or opened data replaces the old: the one document object is reused.
  virtual void DeleteContents() {}
  virtual BOOL OnNewDocument();
  // The base empties the document; the program's document reads the file in its override.
  virtual BOOL OnOpenDocument(const wchar_t* path);
  virtual BOOL OnSaveDocument(const wchar_t* path);
  virtual void OnCloseDocument();
  // Asks whether to save a modified document: Yes saves (FALSE when that fails), No goes on, Cancel stops.
  virtual BOOL SaveModified();
  virtual BOOL CanCloseFrame(CFrameWnd* frame) { return SaveModified(); }
  // Saves under path, or under a name the user picks when path is null; replace makes it the document's.
  virtual BOOL DoSave(const wchar_t* path, BOOL replace = TRUE);
  virtual BOOL DoFileSave();

  // Views.
  void AddView(CView* view);
  void RemoveView(CView* view);
  POSITION GetFirstViewPosition() const;
  CView* GetNextView(POSITION& position) const;
  const std::vector<CView*>& Views() const { return m_viewList; }
  // Calls OnUpdate of every view but the sender, with the hint number and object.
  void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

  CString m_strTitle;
  CString m_strPathName;
  CDocTemplate* m_pDocTemplate = nullptr;
  BOOL m_bModified = FALSE;
  BOOL m_bAutoDelete = TRUE;

 protected:
  void OnFileSave();
  void OnFileSaveAs();
  void OnFileClose();

 private:
  std::vector<CView*> m_viewList;
};
