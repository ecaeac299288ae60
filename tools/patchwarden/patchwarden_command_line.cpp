// The update checker's command line.
#include "tools/patchwarden/patchwarden_command_line.h"

#include "platform/text/case_fold.h"

// Collects switch values from the command line, one word per ParseParam call. A switch stores the
// address of its member in m_pending, and the next plain word is written there and clears it. So
// "product" followed by "Abc" sets m_product to "Abc".
CString* myCommandLine::ValueOf(const wchar_t* name) {
  const std::pair<const wchar_t*, CString*> switches[] = {
      {L"flipper", &m_flipper}, {L"product", &m_product}, {L"server", &m_server},     {L"serverpath", &m_serverpath},
      {L"revs", &m_revs},       {L"temp", &m_temp},       {L"app", &m_app},           {L"whatsnew", &m_whatsnew},
      {L"procid", &m_procid},   {L"threadid", &m_threadid}};
  for (const auto& [switchName, value] : switches) {
    if (text::EqualsNoCase(name, switchName)) return value;
  }
  return nullptr;
}

BOOL myCommandLine::IsSwitchName(const wchar_t* name) const {
  // The cast is needed only because ValueOf returns a writable pointer; nothing is changed here.
  return const_cast<myCommandLine*>(this)->ValueOf(name) != nullptr;
}

void myCommandLine::ParseParam(const wchar_t* param, BOOL flag, BOOL) {
  if (flag) {
    // An unknown switch gives null, which makes the word after it be dropped.
    m_pending = ValueOf(param);
    return;
  }
  if (!m_pending) return;
  std::wstring value(param);
  if (value.starts_with(L'"')) value.erase(0, 1);
  if (value.ends_with(L'"')) value.pop_back();
  *m_pending = value.c_str();
  m_pending = nullptr;
}

bool myCommandLine::MissesRequired() const {
  // m_procid and m_threadid are not in the list and may stay empty.
  for (const CString* value : {&m_flipper, &m_product, &m_server, &m_serverpath, &m_revs, &m_temp, &m_app, &m_whatsnew}) {
    if (value->IsEmpty()) return true;
  }
  return false;
}
