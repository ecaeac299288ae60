// The session: its agent, its status callback and its connections.
#include "platform/net/internet_session.h"

#include "platform/net/http_file.h"
#include "platform/text/encoding.h"

// Holds what the requests of one session share: the agent name in UTF-8 and the switch for status
// reports. Connections refer back to the session, so it must outlive them. Their requests send
// each status through ReportStatus, which passes it to the virtual callback only while the switch
// is on.
const char* InternetStatusName(DWORD status) {
  switch (status) {
    case INTERNET_STATUS_RESOLVING_NAME: return "RESOLVING_NAME";
    case INTERNET_STATUS_NAME_RESOLVED: return "NAME_RESOLVED";
    case INTERNET_STATUS_CONNECTING_TO_SERVER: return "CONNECTING_TO_SERVER";
    case INTERNET_STATUS_CONNECTED_TO_SERVER: return "CONNECTED_TO_SERVER";
    case INTERNET_STATUS_SENDING_REQUEST: return "SENDING_REQUEST";
    case INTERNET_STATUS_REQUEST_SENT: return "REQUEST_SENT";
    case INTERNET_STATUS_RECEIVING_RESPONSE: return "RECEIVING_RESPONSE";
    case INTERNET_STATUS_RESPONSE_RECEIVED: return "RESPONSE_RECEIVED";
    case INTERNET_STATUS_CLOSING_CONNECTION: return "CLOSING_CONNECTION";
    case INTERNET_STATUS_CONNECTION_CLOSED: return "CONNECTION_CLOSED";
    case INTERNET_STATUS_HANDLE_CREATED: return "HANDLE_CREATED";
    case INTERNET_STATUS_HANDLE_CLOSING: return "HANDLE_CLOSING";
    case INTERNET_STATUS_REQUEST_COMPLETE: return "REQUEST_COMPLETE";
    case INTERNET_STATUS_REDIRECT: return "REDIRECT";
    default: return nullptr;
  }
}

// A null agent is kept as an empty one, for which OpenRequest adds no User-Agent header.
CInternetSession::CInternetSession(const wchar_t* agent) : m_agent(agent ? text::ToUtf8(agent) : std::string()) {}

BOOL CInternetSession::EnableStatusCallback(BOOL enable) {
  m_statusCallback = enable != FALSE;
  return TRUE;
}

// Nothing is contacted yet, so a host that does not resolve shows up only in SendRequest.
CHttpConnection* CInternetSession::GetHttpConnection(const wchar_t* server, INTERNET_PORT port, const wchar_t*,
                                                     const wchar_t*) {
  if (!server || !*server) throw CInternetException(ERROR_INTERNET_NAME_NOT_RESOLVED);
  return new CHttpConnection(*this, text::ToUtf8(server), port);
}

// The callback runs inside the request's own call, which waits until it returns.
void CInternetSession::ReportStatus(DWORD_PTR context, DWORD status, void* info, DWORD infoLength) {
  if (m_statusCallback) OnStatusCallback(context, status, info, infoLength);
}
