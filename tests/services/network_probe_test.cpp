// The network probe against a loopback HTTP server inside this test process: the country answer
// cleaned and bounded, the delay measured on real time and reported as a URL-encoded form, and
// slow, failing, oversized and unreachable answers ending quietly.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/curl_web_request.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/task/task_scheduler.h"
#include "services/net/cloud_test_delay.h"
#include "services/net/network_probe_setting.h"

namespace game::testing {
namespace {

using namespace std::chrono_literals;

/** The country service and the cloud functions on one loopback port, each answer set by the test. */
class LoopbackServer {
 public:
  // The handlers run on the server's threads while the tests run on their own, so strings and
  // reports are guarded by the mutex and the plain settings are atomics. The constructor returns
  // once the server is running, so a test may call Url() and send requests at once.
  explicit LoopbackServer(const char* host = "127.0.0.1") : host(host) {
    server.Get("/country", [this](const httplib::Request&, httplib::Response& res) {
      // Counted before the wait, so a call is seen even if the client gives up meanwhile.
      ++countryCalls;
      // Waits before taking the lock; a slow answer would otherwise hold up the setters and the
      // report handler.
      std::this_thread::sleep_for(countryWait.load());
      std::lock_guard lock(mutex);
      if (!countryRedirect.empty()) {
        res.set_redirect(countryRedirect);
        return;
      }
      res.status = countryStatus;
      res.set_content(countryBody, "text/plain");
    });
    server.Get("/hello", [this](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(helloWait.load());
      res.status = helloStatus.load();
      res.set_content("hello", "text/plain");
    });
    server.Post("/say_delay", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      reports.push_back(req.body);
      contentType = req.get_header_value("Content-Type");
      res.set_content("ok", "text/plain");
    });
    // Drops an idle kept-alive connection after a second, which bounds how long stopping has to
    // wait for it.
    server.set_keep_alive_timeout(1);
    // The system picks a free port, so runs side by side do not clash. Binding is split from
    // listening so that the port is known before the thread starts.
    port = server.bind_to_any_port(host);
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~LoopbackServer() {
    // Stopping makes the listen call return, so the join can finish. Both must happen before the
    // members the handlers use are destroyed.
    server.stop();
    thread.join();
  }
  std::string Url() const { return "http://" + host + ":" + std::to_string(port); }
  void RedirectCountryTo(std::string location) {
    std::lock_guard lock(mutex);
    countryRedirect = std::move(location);
  }
  void SetCountry(std::string body, int status = 200) {
    std::lock_guard lock(mutex);
    countryBody = std::move(body);
    countryStatus = status;
  }
  std::vector<std::string> Reports() {
    // The copy is made under the lock, so the caller can look through it while the server goes on
    // writing.
    std::lock_guard lock(mutex);
    return reports;
  }
  std::string ContentType() {
    std::lock_guard lock(mutex);
    return contentType;
  }

  std::atomic<std::chrono::milliseconds> countryWait{0ms};
  std::atomic<std::chrono::milliseconds> helloWait{0ms};
  std::atomic<int> helloStatus{200};
  std::atomic<int> countryCalls{0};

 private:
  std::string host;
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::string countryBody = "US";
  std::string countryRedirect;
  int countryStatus = 200;
  std::vector<std::string> reports;
  std::string contentType;
};

// Runs the real probe component with the real curl client against the loopback server. Clock, log
// sink, language and web client are process-wide, so SetUp puts the test's own in place and
// TearDown takes them out again.
class NetworkProbeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::WebRequest::SetInstance(&web);
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
  }
  void TearDown() override {
    // The probe goes first, while the web client is still installed, because destroying it also
    // ends its pending requests. The log sink is removed later since it writes into this fixture.
    if (probeObject && !probeObject->IsDestroyed()) engine::GameObject::Destroy(probeObject);
    engine::World::Get().FlushDestroyed();
    engine::World::Get().Clear();
    framework::TaskScheduler::Get().Clear();
    engine::WebRequest::SetInstance(nullptr);
    engine::Log::SetSink({});
    engine::Time::Reset();
    engine::Application::Reset();
  }

  CloudTestDelay& StartProbe(const std::string& countryUrl, const std::string& cloudUrl) {
    auto setting = std::make_shared<NetworkProbeSetting>();
    setting->SetCountryServiceUrl(countryUrl);
    setting->SetCloudFunctionUrl(cloudUrl);
    setting->SetHelloDelaySeconds(0.5f);
    probeObject = engine::GameObject::Create("CloudTestDelay");
    auto& probe = probeObject->AddComponent<CloudTestDelay>();
    // Given before a frame is stepped, so the probe's first update already finds its addresses.
    probe.UseSetting(setting);
    return probe;
  }
  /** Frames of 1/60 game second (at the time scale) until done or ten real seconds. */
  template <typename Done>
  bool RunUntil(Done done) {
    // The limit is in real time because the server answers in real time, while game time depends
    // on the time scale.
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      // The clock moves first so that the behaviours see this frame's time. Web answers are taken
      // in before the tasks run, so a task waiting for one can go on in the same frame.
      engine::Time::Advance(1 / 60.0f);
      engine::World::Get().UpdateBehaviours();
      engine::WebRequest::UpdateIfUsed();
      framework::TaskScheduler::Get().Update();
      // Gives the server's threads room to work. At little more than 1 ms a round, the 60 rounds
      // of a game second pass much faster than a real one.
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  // The country lookup and the delay measurement finish independently, so waiting for one would
  // leave the other in flight.
  bool Ended(const CloudTestDelay& p) { return p.CountryChainEnded() && p.DelayChainEnded(); }
  int LinesContaining(std::string_view text) const {
    int n = 0;
    for (const std::string& line : logs) n += line.find(text) != std::string::npos;
    return n;
  }

  // The server outlives the client, whose kept-alive connections close first.
  LoopbackServer server;
  engine::CurlWebRequest web;
  engine::GameObject* probeObject = nullptr;
  std::vector<std::string> logs;
};

TEST_F(NetworkProbeTest, ASlowHelloIsTimedOnRealTimeAndReportedAsAForm) {
  // The line break has to be trimmed off, or the report would carry it encoded behind the code.
  server.SetCountry("US\r\n");
  server.helloWait = 300ms;
  engine::Time::SetTimeScale(0.1f);  // slow motion must not stretch the measured delay
  engine::Application::SetSystemLanguage(engine::SystemLanguage::ChineseSimplified);
  CloudTestDelay& probe = StartProbe(server.Url(), server.Url());
  ASSERT_TRUE(RunUntil([&] { return Ended(probe); }));
  EXPECT_EQ(probe.Country(), "US");
  ASSERT_TRUE(probe.ReportedDelayMilliseconds());
  // The server holds its answer for 300 ms, so a real clock cannot show less. The upper bound is
  // loose to allow for a slow machine.
  EXPECT_GE(*probe.ReportedDelayMilliseconds(), 300);
  EXPECT_LT(*probe.ReportedDelayMilliseconds(), 3000);
  const auto reports = server.Reports();
  ASSERT_EQ(reports.size(), 1u);
  // The report must carry the very number the probe exposes, with the fields in this order.
  EXPECT_EQ(reports[0], "delay=" + std::to_string(*probe.ReportedDelayMilliseconds()) + "&country=US&language=ChineseSimplified");
  EXPECT_NE(server.ContentType().find("application/x-www-form-urlencoded"), std::string::npos);
  EXPECT_EQ(LinesContaining("get country: US"), 1);
  EXPECT_EQ(LinesContaining("Say Delay :"), 1);
}

TEST_F(NetworkProbeTest, AnHttpErrorOnHelloSendsNoReportAndOnTheLookupLeavesUnknow) {
  // The body is a usable code on purpose: the 404 alone must keep it from being accepted.
  server.SetCountry("DE", 404);
  server.helloStatus = 500;
  CloudTestDelay& probe = StartProbe(server.Url(), server.Url());
  ASSERT_TRUE(RunUntil([&] { return Ended(probe); }));
  EXPECT_EQ(probe.Country(), CloudTestDelay::UnknownCountry);
  EXPECT_FALSE(probe.ReportedDelayMilliseconds());
  EXPECT_TRUE(server.Reports().empty());
  EXPECT_EQ(LinesContaining("hello failed: HTTP 500"), 1);
  EXPECT_EQ(LinesContaining("get country"), 0);
}

TEST_F(NetworkProbeTest, OversizedOrUnusableCountryAnswersNeverReachTheReport) {
  struct Case {
    const char* name;
    std::string body;
  };
  const Case cases[] = {
      {"a megabyte", std::string(1024 * 1024, 'A')},
      {"a header injection", "US\r\nSet-Cookie: x=1"},
      {"markup", "<b>US</b>"},
      {"a control character", "U\x01S"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.SetCountry(c.body);
    CloudTestDelay& probe = StartProbe(server.Url(), server.Url());
    ASSERT_TRUE(RunUntil([&] { return Ended(probe); }));
    EXPECT_EQ(probe.Country(), CloudTestDelay::UnknownCountry);
    ASSERT_FALSE(server.Reports().empty());
    // The closing "&" is part of the check: it shows that the value ends there and nothing of the
    // answer trails behind it.
    EXPECT_NE(server.Reports().back().find("&country=unknow&"), std::string::npos);
    engine::GameObject::Destroy(probeObject);
    engine::World::Get().FlushDestroyed();
    // Cleared so that TearDown does not touch an object that has already been destroyed.
    probeObject = nullptr;
  }
  // Covers the lines of the five cases together; a logged megabyte would go far beyond 300
  // characters.
  for (const std::string& line : logs) EXPECT_LT(line.size(), 300u) << "a log line carries an answer";
}

// Only the vetted address is called: a redirect to another host over plain http (here another
// loopback address, outside the this-machine names) is an answer like any failed one.
TEST_F(NetworkProbeTest, ARedirectToAnotherHostIsNeverFollowed) {
  LoopbackServer elsewhere("127.0.0.2");
  elsewhere.SetCountry("XX");
  // If this address were an allowed one, the test would say nothing about leaving the allowed
  // hosts.
  ASSERT_FALSE(NetworkProbeSetting::IsAllowedBaseUrl(elsewhere.Url()));
  server.RedirectCountryTo(elsewhere.Url() + "/country");
  CloudTestDelay& probe = StartProbe(server.Url(), server.Url());
  ASSERT_TRUE(RunUntil([&] { return Ended(probe); }));
  // One call shows that the redirect really was handed out; the zero below shows that it was not
  // followed.
  EXPECT_EQ(server.countryCalls.load(), 1);
  EXPECT_EQ(elsewhere.countryCalls.load(), 0);
  EXPECT_EQ(probe.Country(), CloudTestDelay::UnknownCountry);
}

TEST_F(NetworkProbeTest, SlowAnswersTimeOutAndNoNetworkStaysQuiet) {
  // A third of the 900 ms the server waits, so both requests run out well before an answer.
  web.timeoutSeconds = 0.3f;
  server.countryWait = 900ms;
  server.helloWait = 900ms;
  CloudTestDelay& probe = StartProbe(server.Url(), server.Url());
  ASSERT_TRUE(RunUntil([&] { return Ended(probe); }));
  EXPECT_EQ(probe.Country(), CloudTestDelay::UnknownCountry);
  EXPECT_TRUE(server.Reports().empty());
  EXPECT_EQ(LinesContaining("hello failed"), 1);
  // StartProbe overwrites probeObject, and TearDown destroys just the object it points to then, so
  // the first probe has to go here.
  engine::GameObject::Destroy(probeObject);
  engine::World::Get().FlushDestroyed();

  // Nothing listens: one line for the pass, nothing else.
  logs.clear();
  // Both addresses are unreachable, yet the two chains together may leave a single log line.
  CloudTestDelay& offline = StartProbe("http://127.0.0.1:1", "http://127.0.0.1:1");
  ASSERT_TRUE(RunUntil([&] { return Ended(offline); }));
  EXPECT_EQ(logs.size(), 1u);
  EXPECT_EQ(offline.Country(), CloudTestDelay::UnknownCountry);
}

TEST_F(NetworkProbeTest, DestroyingTheObjectStopsItsPendingSteps) {
  server.countryWait = 300ms;
  CloudTestDelay& probe = StartProbe(server.Url(), server.Url());
  // Waits for a request to be in flight, so that the destruction has something to cancel.
  RunUntil([&] { return web.PendingCount() > 0; });
  (void)probe;
  engine::GameObject::Destroy(probeObject);
  engine::World::Get().FlushDestroyed();
  probeObject = nullptr;
  EXPECT_EQ(web.PendingCount(), 0);
  // One real second outlasts both the server's 300 ms and the 0.5 s set for the hello, so a step
  // that survived the object would have shown itself.
  const auto until = std::chrono::steady_clock::now() + 1s;
  RunUntil([&] { return std::chrono::steady_clock::now() > until; });
  EXPECT_TRUE(server.Reports().empty());  // the timed hello never ran
}

TEST(NetworkProbeRulesTest, CountryCodesAddressesAndForms) {
  // Null marks a body that must be refused. Two or three letters pass once the white space around
  // them is trimmed, and "gb" keeps its case; one letter, four letters, an inner space, digits and
  // a letter outside ASCII do not.
  const std::pair<const char*, const char*> countries[] = {
      {"US\r\n", "US"}, {"US\n", "US"}, {"  gb \t", "gb"}, {"\r\nCHN\r\n", "CHN"},
      {"U", nullptr},   {"USAX", nullptr}, {"U S", nullptr}, {"ÜS", nullptr}, {"12", nullptr},
  };
  for (const auto& [body, expected] : countries) {
    const auto code = CloudTestDelay::CleanCountry(body);
    // A missing code becomes "(none)", so the failure message is readable and no empty optional is
    // dereferenced.
    if (expected) EXPECT_EQ(code.value_or("(none)"), expected) << body;
    else EXPECT_FALSE(code) << body;
  }
  EXPECT_TRUE(NetworkProbeSetting::IsAllowedBaseUrl("https://probe.example.com"));
  EXPECT_TRUE(NetworkProbeSetting::IsAllowedBaseUrl("http://127.0.0.1:8080"));
  EXPECT_FALSE(NetworkProbeSetting::IsAllowedBaseUrl("http://probe.example.com"));
  // Begins like the loopback address but names another host, so comparing just the start of the
  // host would wrongly accept it.
  EXPECT_FALSE(NetworkProbeSetting::IsAllowedBaseUrl("http://127.0.0.1.example.com"));
  EXPECT_FALSE(NetworkProbeSetting::IsAllowedBaseUrl("ftp://probe.example.com"));
  EXPECT_FALSE(NetworkProbeSetting::IsAllowedBaseUrl("https://probe.example.com/\r\nx"));
  // "&" and "=" inside a value must be escaped or they would split the form. "Ü" becomes its two
  // UTF-8 bytes, %C3%9C, and a space becomes "+".
  EXPECT_EQ(engine::WebRequest::FormUrlEncode({{"delay", "12"}, {"country", "a&b=c"}, {"language", "Ü x"}}),
            "delay=12&country=a%26b%3Dc&language=%C3%9C+x");
}

}  // namespace
}  // namespace game::testing
