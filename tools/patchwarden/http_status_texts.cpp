// The session log's texts of HTTP status codes.
#include "tools/patchwarden/http_status_texts.h"

#include <algorithm>
#include <iterator>
#include <utility>

// Turns an HTTP status code into a short English phrase by searching a constant table. The result
// points to a string literal, so it stays valid for the whole run and must not be freed. The
// function keeps no changing state, and its answer depends on the code alone.
const char* HttpStatusText(DWORD status) {
  static constexpr std::pair<DWORD, const char*> kTexts[] = {
      {100, "OK to continue with request"},
      {101, "server has switched protocols in upgrade header"},
      {200, "request completed"},
      {201, "object created, reason = new URI"},
      {202, "async completion (TBS)"},
      {203, "partial completion"},
      {204, "no info to return"},
      {205, "request completed, but clear form"},
      {206, "partial GET furfilled"},
      {300, "server couldn't decide what to return"},
      {301, "object permanently moved"},
      {302, "object temporarily moved"},
      {303, "redirection w/ new access method"},
      {304, "if-modified-since was not modified"},
      {305, "redirection to proxy, location header specifies proxy to use"},
      {307, "HTTP/1.1: keep same verb"},
      {400, "invalid syntax"},
      {401, "access denied"},
      {402, "payment required"},
      {403, "request forbidden"},
      {404, "object not found"},
      {405, "method is not allowed"},
      {406, "no response acceptable to client found"},
      {407, "proxy authentication required"},
      {408, "server timed out waiting for request"},
      {409, "user should resubmit with more info"},
      {410, "the resource is no longer available"},
      {411, "the server refused to accept request w/o a length"},
      {412, "precondition given in request failed"},
      {413, "request entity was too large"},
      {414, "request URI too long"},
      {415, "unsupported media type"},
      {500, "internal server error"},
      {501, "required not supported"},
      {502, "error response received from gateway"},
      {503, "temporarily overloaded"},
      {504, "timed out waiting for gateway"},
      {505, "HTTP version not supported"},
  };
  // The search goes from the front and compares for equality, so the rows need no order; if a code
  // stood there twice, the first row would win.
  const auto found = std::find_if(std::begin(kTexts), std::end(kTexts), [&](const auto& entry) { return entry.first == status; });
  // A code without a row, such as 306 or 0, reaches the end and gives "Unknown". The result is
  // never null, so OpenRequest can hand it straight to a %s.
  return found != std::end(kTexts) ? found->second : "Unknown";
}
