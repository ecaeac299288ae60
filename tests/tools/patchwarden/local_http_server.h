// A small HTTP server on 127.0.0.1 for the update checker's tests: it answers each request by its path
// from a table, records what it was asked, and closes the connection after each answer.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace patchwarden_testing {

// A single background thread takes clients one after another, reads a request up to its blank
// line, records it and sends the ServedObject stored for its path, or a 404. The socket is
// listening before the thread starts, so a client can connect as soon as the constructor has
// returned. The table and both records are shared with the test's thread and guarded by m_mutex,
// while the atomic m_stop ends the loop. The destructor joins the thread before closing the socket
// that the thread polls.
struct ServedObject {
  int status = 200;
  std::string body;
  std::string headers;  // further header lines, each ended by CR LF
  bool drop = false;    // the connection is closed without an answer
};

class LocalHttpServer {
 public:
  LocalHttpServer() {
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The address was zeroed, so the port asked for is 0 and the system picks a free one;
    // getsockname reads it back, and servers running at the same time do not collide.
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_socket, 8) != 0 || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      std::abort();
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    // An idle server sees the flag within one 50 ms poll; one busy with a client finishes that
    // answer first.
    m_stop = true;
    m_thread.join();
    ::close(m_socket);
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string Address() const { return "127.0.0.1:" + std::to_string(m_port); }
  // A second Put for the same path replaces the first, so a test can change an answer between
  // requests.
  void Put(const std::string& path, ServedObject object) {
    std::lock_guard lock(m_mutex);
    m_objects[path] = std::move(object);
  }
  // The paths asked for, in order, and the header lines of every request.
  std::vector<std::string> Paths() const {
    std::lock_guard lock(m_mutex);
    return m_paths;
  }
  // Entry i belongs to Paths()[i] and leaves out the request line. Copies are returned because the
  // server thread may still be appending.
  std::vector<std::vector<std::string>> Headers() const {
    std::lock_guard lock(m_mutex);
    return m_headers;
  }

 private:
  void Serve() {
    while (!m_stop) {
      pollfd waiting{m_socket, POLLIN, 0};
      if (::poll(&waiting, 1, 50) <= 0) continue;
      const int client = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
      if (client >= 0) Answer(client);
    }
  }

  void Answer(int client) {
    std::string request;
    char block[4096];
    // A request may arrive in several pieces. Silence for two seconds or a closed connection ends
    // the reading, and the complete lines received so far are still used.
    while (request.find("\r\n\r\n") == std::string::npos) {
      pollfd readable{client, POLLIN, 0};
      if (::poll(&readable, 1, 2000) <= 0) break;
      const ssize_t n = ::read(client, block, sizeof block);
      if (n <= 0) break;
      request.append(block, static_cast<size_t>(n));
    }
    std::vector<std::string> lines;
    // Stops at the empty line, where end equals at: "GET /a HTTP/1.1", "Host: x" and a blank line
    // give two entries. A last line without CR LF is left out.
    for (size_t at = 0, end; (end = request.find("\r\n", at)) != std::string::npos && end > at; at = end + 2) {
      lines.push_back(request.substr(at, end - at));
    }
    // A connection that sent no complete line leaves no record.
    if (lines.empty()) return Close(client);
    const size_t space = lines[0].find(' ');
    // Takes what lies between the first and the last blank: in "GET /a HTTP/1.1" these are at 3
    // and 6, which gives two characters from 4, "/a".
    const std::string path = lines[0].substr(space + 1, lines[0].rfind(' ') - space - 1);
    ServedObject object{404, "not here", "", false};
    {
      // The object is copied under the lock and sent after it is released, so a slow client does
      // not hold up Put or Paths.
      std::lock_guard lock(m_mutex);
      m_paths.push_back(path);
      m_headers.emplace_back(lines.begin() + 1, lines.end());
      if (const auto found = m_objects.find(path); found != m_objects.end()) object = found->second;
    }
    // A dropped request has already been recorded, so a test can still count the attempt.
    if (!object.drop) {
      const std::string answer = "HTTP/1.1 " + std::to_string(object.status) + " Status\r\nContent-Length: " +
                                 std::to_string(object.body.size()) + "\r\n" + object.headers +
                                 "Connection: close\r\n\r\n" + object.body;
      for (size_t sent = 0; sent < answer.size();) {
        // send may take only part of the answer, hence the loop. Without MSG_NOSIGNAL a client
        // that hung up early would end the whole test process with SIGPIPE.
        const ssize_t n = ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
    }
    Close(client);
  }

  static void Close(int client) {
    ::shutdown(client, SHUT_RDWR);
    ::close(client);
  }

  int m_socket = -1;
  int m_port = 0;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
  mutable std::mutex m_mutex;
  std::map<std::string, ServedObject> m_objects;
  std::vector<std::string> m_paths;
  std::vector<std::vector<std::string>> m_headers;
};

}  // namespace patchwarden_testing
