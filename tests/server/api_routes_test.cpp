#include "server/api_routes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/value_tables.h"
#include "server/device_json.h"

namespace korvel {
namespace {

using Json = nlohmann::json;

constexpr int kOut2 = 3;

class FakeDevice : public ApiDevice {
 public:
  DeviceView view;
  std::optional<Failure> refuse;  // what Edit and the starts answer
  std::vector<std::string> steps;
  std::function<void(const ExchangeResult&)> ended;
  std::string storedName;

  DeviceView View() const override { return view; }
  Result<> Edit(const DspSettings& settings, const std::string& step) override {
    if (refuse) return *refuse;
    view.settings = settings;
    steps.push_back(step);
    return {};
  }
  Result<> StartRecall(int, std::function<void(const ExchangeResult&)> done) override {
    if (refuse) return *refuse;
    ended = std::move(done);
    return {};
  }
  Result<> StartStore(int, const std::string& name,
                      std::function<void(const ExchangeResult&)> done) override {
    if (refuse) return *refuse;
    storedName = name;
    ended = std::move(done);
    return {};
  }
};

class FakeResources : public ApiResources {
 public:
  std::optional<HttpResponse> PageFile(std::string_view path) const override {
    if (path != "/") return std::nullopt;
    return HttpResponse{200, "text/html", "<html>", {}};
  }
  std::string ResponsePng(const DspSettings&, std::optional<int> channel,
                          int width) const override {
    return "png " + std::to_string(channel.value_or(-1)) + " " + std::to_string(width);
  }
  std::string ResponseJson(const DspSettings&) const override { return "[]"; }
  const std::string& OpenApi() const override { return openApi_; }

 private:
  std::string openApi_ = R"({"openapi": "3.0.3"})";
};

HttpRequest Request(std::string method, std::string target, std::string body = {},
                    std::vector<std::pair<std::string, std::string>> headers = {}) {
  HttpRequest request;
  request.method = std::move(method);
  const std::size_t question = target.find('?');
  request.path = target.substr(0, question);
  if (question != std::string::npos) request.query = target.substr(question + 1);
  request.headers = {{"host", "127.0.0.1:8080"}};
  if (!body.empty()) request.headers.emplace_back("content-type", "application/json");
  for (auto& header : headers) request.headers.push_back(std::move(header));
  request.body = std::move(body);
  return request;
}

class ApiRoutesTest : public ::testing::Test {
 protected:
  FakeDevice device;
  FakeResources resources;
  ApiRoutes routes{{{"main", "/dev/ttyUSB0", &device}}, AccessTokens(), resources};
  std::optional<HttpResponse> later;

  ApiRoutesTest() { device.view.linked = true; }

  HttpResponse Answer(ApiRoutes& on, const HttpRequest& request) {
    auto answer =
        on.Answer(request, [this](HttpResponse response) { later = std::move(response); });
    EXPECT_TRUE(answer.has_value()) << request.method << " " << request.path;
    return answer.value_or(HttpResponse{});
  }
  HttpResponse Answer(const HttpRequest& request) { return Answer(routes, request); }
  static Json Body(const HttpResponse& response) { return Json::parse(response.body); }
};

TEST_F(ApiRoutesTest, DevicesAreListedAndShownWhole) {
  const Json list = Body(Answer(Request("GET", "/api/v1/devices")));
  EXPECT_EQ(list, Json::parse(R"([{"id": "main", "port": "/dev/ttyUSB0", "linked": true,
                                   "activePreset": 1}])"));
  const Json one = Body(Answer(Request("GET", "/api/v1/devices/main")));
  EXPECT_EQ(one["names"].size(), 20u);
  EXPECT_EQ(one["settings"]["gainIndex"].size(), 6u);
  EXPECT_EQ(one["settings"]["gainDb"][0], 0.0);
  EXPECT_EQ(one["busy"], false);
}

TEST_F(ApiRoutesTest, APatchIsOneEditAndAnswersWhatIsStored) {
  device.view.linked = false;
  const HttpResponse response =
      Answer(Request("PATCH", "/api/v1/devices/main/settings", R"({"Out 2": {"gainDb": -3.04}})"));
  ASSERT_EQ(response.status, 200) << response.body;
  EXPECT_EQ(Body(response),
            Json::parse(R"({"linked": false, "settings": {"Out 2": {"gainDb": -3.0}}})"));
  EXPECT_EQ(device.steps.size(), 1u);
  EXPECT_EQ(ChannelGainTable[device.view.settings.gainIndex[kOut2]], -3.0);
}

TEST_F(ApiRoutesTest, OneVerbRoutesSetToggleAndStep) {
  const auto post = [&](const std::string& route, const std::string& body = {}) {
    return Answer(Request("POST", "/api/v1/devices/main/channels/" + route, body));
  };
  EXPECT_EQ(Body(post("Out%202/mute", R"({"on": true})"))["mute"], true);
  EXPECT_EQ(Body(post("out2/mute", R"({"on": true})"))["mute"], true);
  EXPECT_EQ(Body(post("out2/mute"))["mute"], false);
  EXPECT_EQ(Body(post("out2/polarity"))["polarity"], true);
  EXPECT_EQ(Body(post("out2/gain/down"))["gainDb"], -0.5);
  device.view.settings.gainIndex[kOut2] = kLastChannelGain - 1;
  EXPECT_EQ(Body(post("out2/gain/up"))["gainDb"], 12.0);
  EXPECT_EQ(post("out2/mute", R"({"on": "yes"})").status, 400);
  EXPECT_EQ(post("out2/mute", R"({"of": true})").status, 400);
  EXPECT_EQ(device.view.settings.mute[kOut2], 0);
  EXPECT_EQ(device.view.settings.polarity[kOut2], 1);
}

TEST_F(ApiRoutesTest, AnExchangeAnswersWhenItEnds) {
  auto answer = routes.Answer(Request("POST", "/api/v1/devices/main/presets/7/recall"),
                              [this](HttpResponse response) { later = std::move(response); });
  EXPECT_FALSE(answer.has_value());
  ASSERT_TRUE(device.ended);
  device.ended({ExchangeKind::Recall, 7, true, {}});
  ASSERT_TRUE(later);
  EXPECT_EQ(Body(*later)["activePreset"], 7);

  later.reset();
  answer =
      routes.Answer(Request("POST", "/api/v1/devices/main/presets/2/store", R"({"name": "Café"})"),
                    [this](HttpResponse response) { later = std::move(response); });
  EXPECT_FALSE(answer.has_value());
  EXPECT_EQ(device.storedName, "Caf\xE9");
  device.ended({ExchangeKind::Store, 2, false, "no answer"});
  EXPECT_EQ(later->status, 504);
  EXPECT_EQ(Body(*later)["error"], "no answer");
}

struct Case {
  std::string method;
  std::string target;
  std::string body;
  int status;
  std::string code;  // empty: not checked
};

class ApiRoutesErrors : public ApiRoutesTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ApiRoutesErrors, AreAnsweredInJsonWithTheirStatus) {
  const Case& c = GetParam();
  const HttpResponse response = Answer(Request(c.method, c.target, c.body));
  EXPECT_EQ(response.status, c.status) << c.method << " " << c.target << ": " << response.body;
  const Json body = Body(response);
  EXPECT_TRUE(body["error"].is_string());
  if (!c.code.empty()) {
    EXPECT_EQ(body["code"], c.code);
  }
  EXPECT_TRUE(device.steps.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Routes, ApiRoutesErrors,
    ::testing::Values(
        Case{"GET", "/api/v1/devices/other", "", 404, "not-found"},
        Case{"GET", "/api/v2/devices", "", 404, ""}, Case{"GET", "/api/v1/nothing", "", 404, ""},
        Case{"POST", "/api/v1/devices/main/channels/Out%209/mute", "", 404, ""},
        Case{"POST", "/api/v1/devices/main/channels/out2/volume", "", 404, ""},
        Case{"POST", "/api/v1/devices/main/presets/21/recall", "", 404, ""},
        Case{"POST", "/api/v1/devices/main/presets/0/recall", "", 404, ""},
        Case{"POST", "/api/v1/devices/main/presets/x/store", "{}", 404, ""},
        Case{"GET", "/api/v1/devices/main/channels/out2/mute", "", 405, ""},
        Case{"DELETE", "/api/v1/devices/main", "", 405, ""},
        Case{"PUT", "/api/v1/devices/main/settings", "{}", 405, ""},
        Case{"PATCH", "/api/v1/devices/main/settings", "{", 400, ""},
        Case{"PATCH", "/api/v1/devices/main/settings", "[]", 400, ""},
        Case{"PATCH", "/api/v1/devices/main/settings", "\"\xC3\x28\"", 400, ""},
        Case{"PATCH", "/api/v1/devices/main/settings",
             std::string(10000, '[') + std::string(10000, ']'), 400, ""},
        Case{"PATCH", "/api/v1/devices/main/settings", R"({"Out 2": {"loud": 1}})", 400,
             "unknown-field"},
        Case{"POST", "/api/v1/devices/main/presets/3/store", "{}", 400, ""},
        Case{"POST", "/api/v1/devices/main/presets/3/store", R"({"name": "日本"})", 400, ""},
        Case{"POST", "/api/v1/devices/main/presets/3/store", R"({"name": "a\u0007"})", 400, ""},
        Case{"GET", "/api/v1/devices/main/response.png?width=99", "", 400, ""},
        Case{"GET", "/api/v1/devices/main/response.png?width=1e3", "", 400, ""},
        Case{"GET", "/api/v1/devices/main/response.png?channel=Out%209", "", 404, ""},
        Case{"GET", "/api/v1/devices/%zz", "", 400, ""},
        Case{"GET", "/api/v1/devices//main", "", 400, ""}, Case{"POST", "/", "", 405, ""},
        Case{"GET", "/secret.txt", "", 404, ""}));

TEST_F(ApiRoutesTest, ABodyThatIsNotSaidToBeJsonIsRefused) {
  HttpRequest request = Request("PATCH", "/api/v1/devices/main/settings", "{}");
  request.headers[1].second = "text/plain";
  EXPECT_EQ(Answer(request).status, 415);
}

TEST_F(ApiRoutesTest, WhatTheDeviceRefusesIsAnsweredWithItsStatus) {
  for (const int status : {409, 503}) {
    device.refuse = Failure{status, "refused"};
    EXPECT_EQ(Answer(Request("POST", "/api/v1/devices/main/channels/out2/mute")).status, status);
    EXPECT_EQ(Answer(Request("POST", "/api/v1/devices/main/presets/1/recall")).status, status);
  }
}

TEST_F(ApiRoutesTest, OtherOriginsAndNamesThatAreNoLoopbackAreRefused) {
  EXPECT_EQ(Answer(Request("POST", "/api/v1/devices/main/channels/out2/mute", "",
                           {{"origin", "http://evil.example"}}))
                .status,
            403);
  for (const char* own : {"http://127.0.0.1:8080", "https://127.0.0.1:8080"}) {
    EXPECT_EQ(
        Answer(Request("POST", "/api/v1/devices/main/channels/out2/mute", "", {{"origin", own}}))
            .status,
        200);
  }
  HttpRequest rebound = Request("GET", "/api/v1/devices");
  rebound.headers[0].second = "evil.example:8080";
  EXPECT_EQ(Answer(rebound).status, 403);
  // The page itself holds nothing of the processor.
  rebound.path = "/";
  EXPECT_EQ(Answer(rebound).status, 200);
}

TEST_F(ApiRoutesTest, TokensAreNeededOnLoopbackTooAndReadOnlyOnlyWatches) {
  ApiRoutes guarded({{"main", "auto", &device}},
                    AccessTokens("full-token-0123456789", "read-token-0123456789"), resources);
  const auto status = [&](const std::string& method, const std::string& target,
                          std::vector<std::pair<std::string, std::string>> headers) {
    return Answer(guarded, Request(method, target, "", std::move(headers))).status;
  };
  const std::string mute = "/api/v1/devices/main/channels/out2/mute";
  const HttpResponse none = Answer(guarded, Request("GET", "/api/v1/devices"));
  EXPECT_EQ(none.status, 401);
  EXPECT_EQ(none.headers, (decltype(none.headers){{"WWW-Authenticate", "Bearer"}}));
  EXPECT_EQ(Body(none)["code"], "token-needed");
  EXPECT_EQ(status("GET", "/api/v1/devices", {{"authorization", "Bearer wrong-token-012345"}}),
            401);
  EXPECT_EQ(status("GET", "/api/v1/devices", {{"authorization", "Bearer read-token-0123456789"}}),
            200);
  EXPECT_EQ(status("POST", mute, {{"authorization", "Bearer read-token-0123456789"}}), 403);
  EXPECT_EQ(status("POST", mute, {{"authorization", "Bearer full-token-0123456789"}}), 200);
  // The page's cookie, set from the address's fragment.
  EXPECT_EQ(status("POST", mute, {{"cookie", "a=b; korvel_token=full%2Dtoken-0123456789"}}), 200);
  EXPECT_EQ(status("POST", mute, {{"cookie", "korvel_token=nope"}}), 401);
  EXPECT_EQ(status("GET", "/", {}), 200);
  EXPECT_EQ(device.steps.size(), 2u);
}

TEST_F(ApiRoutesTest, AnUpgradeIsCheckedBeforeItIsTaken) {
  HttpRequest request = Request("GET", "/api/v1/devices/main/events");
  EXPECT_EQ(std::get<std::size_t>(routes.Upgrade(request)), 0u);
  request.headers.emplace_back("origin", "http://evil.example");
  EXPECT_EQ(std::get<HttpResponse>(routes.Upgrade(request)).status, 403);
  EXPECT_EQ(
      std::get<HttpResponse>(routes.Upgrade(Request("GET", "/api/v1/devices/x/events"))).status,
      404);
  EXPECT_EQ(std::get<HttpResponse>(routes.Upgrade(Request("GET", "/api/v1/devices"))).status, 404);
  ApiRoutes guarded({{"main", "auto", &device}}, AccessTokens("full-token-0123456789", ""),
                    resources);
  EXPECT_EQ(
      std::get<HttpResponse>(guarded.Upgrade(Request("GET", "/api/v1/devices/main/events"))).status,
      401);
}

TEST(DeviceChanges, TellEachChangeByChannelNameAndJsonKey) {
  DeviceView before;
  DeviceView after = before;
  after.settings.gainIndex[kOut2] = 90;
  after.settings.bandFreqIndex[kOut2 * 8 + 2] = 136;
  after.linked = true;
  after.busy = true;
  after.progress = 40;
  const auto changes = DeviceChanges(before, after);
  const std::vector<Json> expected = {
      Json::parse(R"({"event": "link", "linked": true})"),
      Json::parse(R"({"event": "busy", "busy": true, "progress": 40})"),
      Json::parse(R"({"event": "setting", "channel": "Out 2", "field": "gainDb", "value": -3.0})"),
      Json::parse(R"({"event": "setting", "channel": "Out 2", "band": 3, "field": "bandFreqHz",
                      "value": 1000.0})")};
  EXPECT_EQ(changes, expected);
  EXPECT_TRUE(DeviceChanges(after, after).empty());
}

}  // namespace
}  // namespace korvel
