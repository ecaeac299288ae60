// One HTTP request over libcurl's multi interface, so that the body arrives block by block as the
// caller reads it.
#include "platform/net/http_file.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <ctime>

#include "platform/text/encoding.h"
#include "platform/win/last_error.h"

namespace {

// Runs one HTTP GET by driving libcurl's multi interface on the caller's own thread. OpenRequest
// collects the headers, SendRequest sets up a Transfer and steps it until the final header block
// has ended, and Read steps it further until enough body is buffered. The libcurl callbacks run
// inside those steps and fill the Transfer, which the QueryInfo methods then read. Transport
// failures are turned into CInternetException by the mapping here, while an HTTP status such as
// 404 counts as a normal answer.
DWORD InternetErrorOf(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return ERROR_INTERNET_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT:
      return ERROR_INTERNET_CANNOT_CONNECT;
    case CURLE_OPERATION_TIMEDOUT:
      return ERROR_INTERNET_TIMEOUT;
    case CURLE_BAD_CONTENT_ENCODING:
      return ERROR_INTERNET_DECODING_FAILED;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
      return ERROR_INTERNET_CONNECTION_RESET;
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_WEIRD_SERVER_REPLY:
      return ERROR_INTERNET_CONNECTION_ABORTED;
    default:
      return ERROR_INTERNET_INTERNAL_ERROR;
  }
}

// Bytes a URL path may carry as they are; every other is escaped.
std::string EscapedObject(const std::string& object) {
  // A byte is escaped as its two hex digits, high half first: a space, 0x20, becomes "%20".
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string escaped;
  for (const unsigned char c : object) {
    if (std::isalnum(c) || std::strchr("/-._~!$&'()*+,;=:@", c)) {
      escaped += static_cast<char>(c);
    } else {
      escaped += '%';
      escaped += kDigits[c >> 4];
      escaped += kDigits[c & 0xF];
    }
  }
  return escaped;
}

// Without a colon find gives npos, and the whole line is the name.
std::string HeaderName(const std::string& line) { return line.substr(0, line.find(':')); }

// The sizes are compared first because std::equal reads as many characters from b as a has.
bool SameHeaderName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// The state of one running request. libcurl holds its address as the callbacks' user pointer, so
// it must stay where it is until the easy handle is gone.
struct CHttpFile::Transfer {
  CURL* easy = nullptr;
  CURLM* multi = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  // Bytes of body before this offset were already handed out by Read; those from it on are still
  // waiting.
  size_t bodyRead = 0;
  std::vector<std::string> answerHeaders;  // of the last answer's header block
  long blockStatus = 0;                    // the status line's code of that block
  bool headersDone = false;
  bool done = false;
  CURLcode result = CURLE_OK;

  // The order matters: the easy handle leaves the multi handle before either is cleaned up, and
  // the header list goes last because libcurl uses it without copying it. The null checks cover a
  // setup that failed halfway.
  ~Transfer() {
    if (multi && easy) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }

  // Returning any other count than the one received would make libcurl abort the transfer with a
  // write error.
  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    static_cast<Transfer*>(self)->body.append(data, size * count);
    return size * count;
  }
  // libcurl calls this once per header line, including those of interim answers and redirects. A
  // status line starts a new block and discards the previous one, so the headers left at the end
  // belong to the last answer.
  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<Transfer*>(self);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.starts_with("HTTP/")) {
      transfer->answerHeaders.clear();
      transfer->headersDone = false;
      const size_t space = line.find(' ');
      // For "HTTP/1.1 200 OK" the space is at index 8, and the number read from index 9 is 200.
      transfer->blockStatus = space == std::string::npos ? 0 : std::strtol(line.c_str() + space + 1, nullptr, 10);
    } else if (line.empty()) {
      // An interim answer, or a redirect that libcurl follows, is not the answer yet.
      const bool interim = transfer->blockStatus / 100 == 1;
      // A 3xx without a Location, such as 304, leads nowhere further and so is the final answer.
      const bool followed = transfer->blockStatus / 100 == 3 && transfer->AnswerHeader("Location");
      transfer->headersDone = !interim && !followed;
    } else {
      transfer->answerHeaders.push_back(line);
    }
    return size * count;
  }

  // Moves the transfer on, waiting at most a tenth of a second for the network.
  void Step() {
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    // The message queue is emptied on each step, since the end of the transfer and its result are
    // reported only there.
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg == CURLMSG_DONE) {
        done = true;
        result = message->data.result;
      }
    }
    // Skipped once the transfer is done, as there is nothing left to wait for; network activity
    // ends the wait early.
    if (!done) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
  }

  // Gives the first matching line whole, name included, so callers skip past the colon themselves.
  // The pointer holds only until the next step, which may change the list.
  const std::string* AnswerHeader(const std::string& name) const {
    for (const std::string& line : answerHeaders) {
      if (SameHeaderName(HeaderName(line), name)) return &line;
    }
    return nullptr;
  }
};

CHttpConnection::CHttpConnection(CInternetSession& session, std::string host, INTERNET_PORT port)
    : m_session(session), m_host(std::move(host)), m_port(port) {}

CHttpFile* CHttpConnection::OpenRequest(int verb, const wchar_t* object, const wchar_t*, DWORD_PTR context,
                                        const wchar_t** acceptTypes, const wchar_t*, DWORD flags) {
  // Refused before anything is allocated, so the caller has nothing to release after this
  // exception.
  if (verb != HTTP_VERB_GET || !object) throw CInternetException(ERROR_INTERNET_INTERNAL_ERROR);
  auto* file = new CHttpFile(*this, text::ToUtf8(object), context);
  std::wstring headers;
  if (!m_session.Agent().empty()) headers += L"User-Agent: " + text::FromUtf8(m_session.Agent()) + L"\r\n";
  for (const wchar_t** type = acceptTypes; type && *type; ++type) headers += L"Accept: " + std::wstring(*type) + L"\r\n";
  if (flags & INTERNET_FLAG_RELOAD) headers += L"Cache-Control: no-cache\r\nPragma: no-cache\r\n";
  file->AddRequestHeaders(headers.c_str());
  return file;
}

// The connection and its session are kept by reference and must outlive the file, because even
// closing it reports through them.
CHttpFile::CHttpFile(CHttpConnection& connection, std::string object, DWORD_PTR context)
    : m_connection(connection), m_object(std::move(object)), m_context(context) {
  Report(INTERNET_STATUS_HANDLE_CREATED);
}

CHttpFile::~CHttpFile() { Close(); }

void CHttpFile::Report(DWORD status) { m_connection.Session().ReportStatus(m_context, status, nullptr, 0); }

// Returns TRUE even when no line was added. Additions count only up to SendRequest, which copies
// the list into the transfer.
BOOL CHttpFile::AddRequestHeaders(const wchar_t* headers, DWORD) {
  if (!headers) return FALSE;
  const std::string all = text::ToUtf8(headers);
  size_t at = 0;
  while (at < all.size()) {
    // The last line may lack its CR LF: find then gives npos, which is clamped to the text's size.
    // For "A: 1\r\nB: 2" the lines start at 0 and 6, and the next start, 12, lies past the size of
    // 10 and ends the loop.
    const size_t end = std::min(all.find("\r\n", at), all.size());
    const std::string line = all.substr(at, end - at);
    at = end + 2;
    if (line.find(':') == std::string::npos) continue;
    const bool present = std::any_of(m_requestHeaders.begin(), m_requestHeaders.end(), [&](const std::string& header) {
      return SameHeaderName(HeaderName(header), HeaderName(line));
    });
    if (!present) m_requestHeaders.push_back(line);
  }
  return TRUE;
}

BOOL CHttpFile::SendRequest() {
  // Sending again drops the earlier transfer along with its unread body.
  m_transfer = std::make_unique<Transfer>();
  Transfer& transfer = *m_transfer;
  transfer.easy = curl_easy_init();
  transfer.multi = curl_multi_init();
  if (!transfer.easy || !transfer.multi) throw CInternetException(ERROR_INTERNET_INTERNAL_ERROR);
  // The slash separates the port from the path: "a b" on port 80 ends the URL with ":80/a%20b".
  const std::string object = m_object.starts_with('/') ? m_object : "/" + m_object;
  const std::string url = "http://" + m_connection.Host() + ":" + std::to_string(m_connection.Port()) + EscapedObject(object);
  // libcurl sends an Accept-Encoding of the request's own and decodes what it can; an encoding it
  // cannot decode fails the read instead of reaching the caller's file.
  curl_easy_setopt(transfer.easy, CURLOPT_ACCEPT_ENCODING, "");
  for (const std::string& header : m_requestHeaders) transfer.headers = curl_slist_append(transfer.headers, header.c_str());
  curl_easy_setopt(transfer.easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(transfer.easy, CURLOPT_PROTOCOLS_STR, "http");
  // Redirects are followed as the system's HTTP layer follows them, to plain HTTP only.
  curl_easy_setopt(transfer.easy, CURLOPT_FOLLOWLOCATION, 1L);
  // A sixth redirect fails the transfer, which the caller sees as ERROR_INTERNET_INTERNAL_ERROR
  // through the default of the error mapping.
  curl_easy_setopt(transfer.easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(transfer.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http");
  curl_easy_setopt(transfer.easy, CURLOPT_HTTPHEADER, transfer.headers);
  curl_easy_setopt(transfer.easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(transfer.easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(transfer.easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(transfer.easy, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(transfer.easy, CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(transfer.easy, CURLOPT_LOW_SPEED_LIMIT, 1L);  // a server silent for a minute has gone
  curl_easy_setopt(transfer.easy, CURLOPT_LOW_SPEED_TIME, 60L);
  // Keeps libcurl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(transfer.easy, CURLOPT_NOSIGNAL, 1L);
  curl_multi_add_handle(transfer.multi, transfer.easy);
  Report(INTERNET_STATUS_SENDING_REQUEST);
  while (!transfer.headersDone && !transfer.done) transfer.Step();
  // A short answer may already be complete here; that is no error, and its body waits in the
  // buffer for Read.
  if (transfer.done && transfer.result != CURLE_OK) throw CInternetException(InternetErrorOf(transfer.result));
  Report(INTERNET_STATUS_REQUEST_SENT);
  Report(INTERNET_STATUS_RESPONSE_RECEIVED);
  return TRUE;
}

BOOL CHttpFile::QueryInfoStatusCode(DWORD& status) const {
  long code = 0;
  if (m_transfer && m_transfer->easy) curl_easy_getinfo(m_transfer->easy, CURLINFO_RESPONSE_CODE, &code);
  status = static_cast<DWORD>(code);
  return code != 0;
}

// The mask drops the flag bits, so 0x20000005 asks for level 5, the same as the plain level. The
// number is the header's own, so for an encoded body it can differ from the count of decoded bytes
// Read delivers.
BOOL CHttpFile::QueryInfo(DWORD level, DWORD& value) const {
  const std::string* header = m_transfer ? m_transfer->AnswerHeader("Content-Length") : nullptr;
  if ((level & 0xFFFF) != HTTP_QUERY_CONTENT_LENGTH || !header) {
    SetLastError(ERROR_HTTP_HEADER_NOT_FOUND);
    return FALSE;
  }
  value = static_cast<DWORD>(std::strtoul(header->c_str() + header->find(':') + 1, nullptr, 10));
  return TRUE;
}

BOOL CHttpFile::QueryInfo(DWORD level, SYSTEMTIME* date) const {
  const std::string* header = m_transfer ? m_transfer->AnswerHeader("Last-Modified") : nullptr;
  // curl_getdate gives -1 for text it cannot read, the same value used for a missing header, so
  // one test below covers both. Dates before 1970 are refused with them.
  const time_t when = header ? curl_getdate(header->c_str() + header->find(':') + 1, nullptr) : -1;
  std::tm utc{};
  if ((level & 0xFFFF) != HTTP_QUERY_LAST_MODIFIED || !date || when < 0 || !::gmtime_r(&when, &utc)) {
    SetLastError(ERROR_HTTP_HEADER_NOT_FOUND);
    return FALSE;
  }
  *date = SYSTEMTIME{static_cast<WORD>(utc.tm_year + 1900), static_cast<WORD>(utc.tm_mon + 1),
                     static_cast<WORD>(utc.tm_wday), static_cast<WORD>(utc.tm_mday), static_cast<WORD>(utc.tm_hour),
                     static_cast<WORD>(utc.tm_min), static_cast<WORD>(utc.tm_sec), 0};
  return TRUE;
}

// Blocks until count bytes are buffered or the transfer ends, so a result shorter than count means
// the end of the body.
UINT CHttpFile::Read(void* buffer, UINT count) {
  if (!m_transfer) return 0;
  Transfer& transfer = *m_transfer;
  while (!transfer.done && transfer.body.size() - transfer.bodyRead < count) transfer.Step();
  // A failed transfer throws even if some bytes are still buffered, so a cut-off body is not
  // mistaken for a complete one.
  if (transfer.done && transfer.result != CURLE_OK) throw CInternetException(InternetErrorOf(transfer.result));
  const size_t n = std::min<size_t>(count, transfer.body.size() - transfer.bodyRead);
  std::memcpy(buffer, transfer.body.data() + transfer.bodyRead, n);
  transfer.bodyRead += n;
  // Erasing moves the unread rest to the front, so it waits until more than 1,048,576 bytes have
  // been read instead of happening on each call.
  if (transfer.bodyRead > (1u << 20)) {  // what was read is dropped now and then, not kept to the end
    transfer.body.erase(0, transfer.bodyRead);
    transfer.bodyRead = 0;
  }
  if (n == 0 && transfer.done) Report(INTERNET_STATUS_REQUEST_COMPLETE);
  return static_cast<UINT>(n);
}

// Does nothing without a transfer, so the destructor may follow an explicit call. Afterwards Read
// gives 0 and the queries find no answer.
void CHttpFile::Close() {
  if (!m_transfer) return;
  Report(INTERNET_STATUS_HANDLE_CLOSING);
  m_transfer.reset();
}
