/*
 * Runs CurlWebRequest over real loopback sockets, with OneReplyServer answering on its own thread
 * while the test thread drives the transfer. Get only queues work; the callback runs from a later
 * Update, so each test calls Get and then pumps Update until its optional is filled. The server
 * must be constructed before the URL is built, because the port is known only after binding.
 * Refused schemes and failed connections arrive through the same callback as a success, and a
 * cancelled request must never reach it.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "engine/net/curl_web_request.h"

using namespace engine;

namespace {
/** A one-shot HTTP server on a loopback port: answers the first request with a fixed reply and
 *  remembers what it was sent. */
class OneReplyServer {
 public:
  explicit OneReplyServer(std::string reply) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the system pick a free port, and getsockname below reads back which one it was.
    addr.sin_port = 0;
    bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    // Listening starts before the worker thread exists, so a client connecting right after
    // construction is queued even if accept has not been reached yet.
    listen(listener, 1);
    worker = std::thread([this, reply = std::move(reply)] {
      int client = accept(listener, nullptr, nullptr);
      if (client < 0) return;
      char buffer[4096];
      ssize_t n = recv(client, buffer, sizeof buffer, 0);
      // Stored before the reply goes out, so a client that has the whole response knows the
      // request text is already in place.
      if (n > 0) received.assign(buffer, static_cast<std::size_t>(n));
      send(client, reply.data(), reply.size(), 0);
      close(client);
    });
  }
  ~OneReplyServer() {
    // Wakes an accept that is still waiting when no client ever connected; without it the join
    // below could block forever.
    shutdown(listener, SHUT_RDWR);
    close(listener);
    worker.join();
  }
  int port = 0;
  std::string received;  // read after the transfer completed

 private:
  int listener = -1;
  std::thread worker;
};

// Gives up after 2000 rounds of about a millisecond, roughly two seconds, and then returns an
// empty optional so the caller's assertion fails instead of hanging.
std::optional<WebResponse> RunUntilDone(CurlWebRequest& web, std::optional<WebResponse>& result) {
  for (int i = 0; i < 2000 && !result; ++i) {
    web.Update();
    usleep(1000);
  }
  return result;
}
}  // namespace

TEST(WebRequestTest, FetchesOnTheMainThreadInUpdate) {
  OneReplyServer server("HTTP/1.1 201 Created\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
  CurlWebRequest web;
  std::optional<WebResponse> result;
  web.Get("http://127.0.0.1:" + std::to_string(server.port) + "/country", {{"X-Probe", "1"}},
          [&](const WebResponse& r) { result = r; });
  EXPECT_FALSE(result);  // never inside Get
  ASSERT_TRUE(RunUntilDone(web, result));
  EXPECT_EQ(result->status, 201);
  EXPECT_EQ(result->body, "hello");
  EXPECT_TRUE(result->Ok());
  EXPECT_NE(server.received.find("GET /country"), std::string::npos);
  EXPECT_NE(server.received.find("X-Probe: 1"), std::string::npos);
  EXPECT_EQ(web.PendingCount(), 0);
}

TEST(WebRequestTest, RefusesOtherSchemesAndReportsFailures) {
  CurlWebRequest web;
  std::optional<WebResponse> refused;
  web.Get("file:///etc/passwd", {}, [&](const WebResponse& r) { refused = r; });
  EXPECT_FALSE(refused);
  // One Update is enough here: a refusal needs no network, yet it still waits for Update rather
  // than calling back inside Get.
  web.Update();
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->Ok());
  EXPECT_EQ(refused->status, 0);
  EXPECT_TRUE(refused->body.empty());

  // A closed loopback port: the transfer fails with an error, not an exception.
  std::optional<WebResponse> failed;
  web.Get("http://127.0.0.1:1/", {}, [&](const WebResponse& r) { failed = r; });
  ASSERT_TRUE(RunUntilDone(web, failed));
  EXPECT_FALSE(failed->error.empty());

  bool called = false;
  int id = web.Get("http://127.0.0.1:1/", {}, [&](const WebResponse&) { called = true; });
  // Cancelled before the first Update, so none of the following rounds may deliver even the
  // connection failure.
  web.Cancel(id);
  for (int i = 0; i < 50; ++i) web.Update();
  EXPECT_FALSE(called);
}
