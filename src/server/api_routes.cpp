/*
 * Turns a parsed HTTP request into a response, or into an exchange on a device whose response
 * follows later. Answer splits the path, serves the page for anything outside /api, and otherwise
 * passes the request through Refusal, which settles the access, then Route, which finds the
 * device, then DeviceRoute, which does the work. Upgrade uses the same Refusal for event
 * connections but yields a device index. Each failure is answered where it is found, so a later
 * step can rely on the checks before it.
 */
#include "server/api_routes.h"

#include <algorithm>
#include <cctype>

#include "model/name_key.h"
#include "model/preset_slots.h"
#include "model/printable_text.h"
#include "model/value_lists.h"
#include "model/value_tables.h"
#include "server/device_json.h"
#include "server/settings_patch.h"

namespace korvel {

namespace {

using Json = nlohmann::json;

constexpr int kGainStep = 5;  // 0.5 dB in the channel gain's 0.1 dB steps
constexpr int kDefaultPictureWidth = 560;
constexpr int kNarrowestPicture = 100;
constexpr int kWidestPicture = 2000;
constexpr std::string_view kTokenCookie = "korvel_token";

// Invalid UTF-8 in a string is replaced on output; the default handler of dump would throw on it.
HttpResponse JsonResponse(const Json& body, int status = 200) {
  return {
      status, "application/json", body.dump(-1, ' ', false, Json::error_handler_t::replace), {}};
}

HttpResponse Error(int status, std::string_view words) {
  return ErrorResponse(status, ErrorCode(status), words);
}

HttpResponse MethodNotAllowed(std::string_view allowed) {
  HttpResponse response = Error(405, "use " + std::string(allowed));
  response.headers.emplace_back("Allow", allowed);
  return response;
}

bool IsLoopbackHost(std::string_view host) {
  // Without the port: "[::1]:8080", "localhost:8080", "127.0.0.1".
  if (host.starts_with('[')) {
    // For "[::1]:8080" the bracket is at 4, so five characters stay: "[::1]". Without a closing
    // bracket npos + 1 wraps to 0, which leaves an empty host, and that is no loopback host.
    host = host.substr(0, host.find(']') + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  return host == "localhost" || host == "[::1]" || host.starts_with("127.");
}

// The token of the Cookie header's korvel_token, set by the page.
std::optional<std::string> CookieToken(std::string_view cookies) {
  std::size_t start = 0;
  while (start < cookies.size()) {
    const std::size_t end = std::min(cookies.find(';', start), cookies.size());
    std::string_view pair = cookies.substr(start, end - start);
    while (pair.starts_with(' ')) pair.remove_prefix(1);
    // The '=' must follow the name directly, so a cookie called korvel_token2 is passed over. A
    // value with a bad escape becomes an empty token rather than none, so Refusal reports a wrong
    // token and not a missing one.
    if (pair.starts_with(kTokenCookie) && pair.substr(kTokenCookie.size()).starts_with('=')) {
      return PercentDecoded(pair.substr(kTokenCookie.size() + 1)).value_or("");
    }
    start = end + 1;
  }
  return std::nullopt;
}

// A request body of JSON; an empty body is an empty object when allowed.
Result<Json> JsonBody(const HttpRequest& request, bool emptyAllowed) {
  // An allowed empty body needs no Content-Type, so a bare POST can toggle a channel's mute.
  if (request.body.empty() && emptyAllowed) return Json::object();
  const auto type = request.Header("content-type");
  // Cut at the ';' so that a parameter such as charset=utf-8 does not matter.
  if (!type || NameKey(type->substr(0, type->find(';'))) != "APPLICATION/JSON") {
    return Failure{415, "the body must be JSON, sent as Content-Type: application/json"};
  }
  // Nesting is bounded by the body's size, and the parser keeps it on the heap.
  Json body = Json::parse(request.body, nullptr, false);
  if (body.is_discarded()) return Failure{400, "the body is not JSON (or not UTF-8)"};
  if (!body.is_object()) return Failure{400, "the body must be a JSON object"};
  return body;
}

// Two digits at most keep std::stoi within range; "07" is taken as 7, while "007" is refused.
std::optional<int> PresetNumber(const std::string& word) {
  if (word.empty() || word.size() > 2 ||
      !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const int number = std::stoi(word);
  return IsPresetSlot(number) ? std::optional(number) : std::nullopt;
}

// UTF-8 to the processor's 8-bit Latin-1; nothing for a character it lacks.
std::optional<std::string> Latin1(std::string_view utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      text += static_cast<char>(byte);
    } else if ((byte == 0xC2 || byte == 0xC3) && i + 1 < utf8.size()) {
      const auto next = static_cast<unsigned char>(utf8[++i]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      text += static_cast<char>(((byte & 0x03) << 6) | (next & 0x3F));
    } else {
      return std::nullopt;
    }
  }
  return text;
}

// Built when the exchange ends, so the view is the device's state then and not at the request. An
// exchange that failed becomes a 504 with its reason.
HttpResponse ExchangeResponse(const ExchangeResult& end, const ApiDevice& device) {
  if (!end.done) return ErrorResponse(504, "no-answer", end.failure);
  const DeviceView view = device.View();
  Json body = ExchangeResultJson(end);
  // The same JSON goes to event clients, where "event" tells messages apart; an HTTP reply does
  // not need it.
  body.erase("event");
  // A recall makes its preset the active one; the processor's word on it follows.
  body["activePreset"] = end.kind == ExchangeKind::Recall ? end.preset : view.activePreset;
  return JsonResponse(body);
}

}  // namespace

std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    // Both digits must lie within the text: "%41" gives 'A', "%4" is refused. Testing them first
    // also keeps std::stoi from throwing, or from taking a sign or a space as part of the number.
    if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      return std::nullopt;
    }
    decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
    i += 2;
  }
  return decoded;
}

std::optional<std::vector<std::string>> PathSegments(std::string_view path) {
  std::vector<std::string> segments;
  if (path == "/") return segments;
  std::size_t start = 1;
  // With `<=` a trailing slash is seen as one more, empty segment and refused: in "/api/" start
  // reaches 5, the size. After "/api" start is 5 and the size 4, so the loop ends.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view raw = path.substr(start, end - start);
    start = end + 1;
    // Split first and decoded after, so "%2F" cannot make a new segment; the test below then
    // refuses the '/' it decodes to. The NUL is searched for with an explicit length, as a plain
    // literal would end before it.
    auto segment = PercentDecoded(raw);
    if (raw.empty() || !segment ||
        segment->find_first_of(std::string_view("/\0", 2)) != std::string::npos ||
        PrintableText(*segment) != *segment) {
      return std::nullopt;
    }
    segments.push_back(std::move(*segment));
  }
  return segments;
}

std::optional<std::string> QueryValue(std::string_view query, std::string_view name) {
  std::size_t start = 0;
  while (start <= query.size()) {
    const std::size_t end = std::min(query.find('&', start), query.size());
    const std::string_view pair = query.substr(start, end - start);
    start = end + 1;
    // The '=' has to come right after the name, so asking for "width" does not match "widths=5".
    // The first pair that matches decides.
    if (!pair.starts_with(name) || pair.size() <= name.size() || pair[name.size()] != '=') continue;
    std::string value(pair.substr(name.size() + 1));
    // Done before decoding, so that an escaped plus, "%2B", stays a plus.
    std::replace(value.begin(), value.end(), '+', ' ');
    // The value is read as a path of one segment to get the same checks. An empty value, one with
    // a '/' or one with a bad escape therefore looks to the caller like a missing one, and its
    // default applies.
    const auto decoded = PathSegments("/" + value);
    if (!decoded || decoded->size() != 1) return std::nullopt;
    return decoded->front();
  }
  return std::nullopt;
}

// The device pointers and the resources are kept, not owned; both must outlive the routes.
ApiRoutes::ApiRoutes(std::vector<ApiDeviceEntry> devices, AccessTokens tokens,
                     const ApiResources& resources)
    : devices_(std::move(devices)), tokens_(std::move(tokens)), resources_(resources) {}

// Nothing returned means the request may go on, and `access` then says how far. A missing Host
// header counts as an empty one, which is refused when no token is configured.
std::optional<HttpResponse> ApiRoutes::Refusal(const HttpRequest& request, Access& access) const {
  const std::string_view host = request.Header("host").value_or("");
  // A page of another site may send requests here but cannot hide where it
  // comes from; a browser always says so on anything but a plain GET. The
  // page itself may have come through a TLS proxy.
  if (const auto origin = request.Header("origin"); origin &&
                                                    *origin != "http://" + std::string(host) &&
                                                    *origin != "https://" + std::string(host)) {
    return Error(403, "requests from another origin are refused");
  }
  if (!tokens_.required()) {
    // Without a token the server listens on loopback alone; a name that
    // only resolves there (a rebinding attack) is no loopback name.
    if (!IsLoopbackHost(host)) return Error(403, "without a token only a loopback host is served");
    access = Access::Change;
    return std::nullopt;
  }
  std::optional<std::string> token;
  // An Authorization header rules out the cookie even when it is not a Bearer one; the cookie is
  // looked at only when that header is absent.
  if (const auto authorization = request.Header("authorization")) {
    if (const auto bearer = BearerToken(*authorization)) token = std::string(*bearer);
  } else if (const auto cookies = request.Header("cookie")) {
    token = CookieToken(*cookies);
  }
  access = tokens_.Grant(token.value_or(""));
  if (access != Access::None) return std::nullopt;
  // `token` tells the two cases apart: one was sent and does not match, or none was found at all.
  HttpResponse response = ErrorResponse(
      401, token ? "token-wrong" : "token-needed",
      token ? "the token is wrong" : "a token is needed: Authorization: Bearer TOKEN");
  response.headers.emplace_back("WWW-Authenticate", "Bearer");
  return response;
}

std::optional<HttpResponse> ApiRoutes::Answer(const HttpRequest& request, const Later& later) {
  const auto path = PathSegments(request.path);
  if (!path) return Error(400, "the path is not well formed");
  // The page is answered without asking Refusal, so a browser can load it before it has a token to
  // send. PageFile gets the path as it was sent, not the decoded segments.
  if (path->empty() || path->front() != "api") {
    if (request.method != "GET" && request.method != "HEAD") return MethodNotAllowed("GET");
    if (auto file = resources_.PageFile(request.path)) return file;
    return Error(404, "no such page");
  }
  Access access = Access::None;
  if (auto refused = Refusal(request, access)) return refused;
  return Route(request, access, *path, later);
}

std::optional<HttpResponse> ApiRoutes::Route(const HttpRequest& request, Access access,
                                             const std::vector<std::string>& path,
                                             const Later& later) {
  // From here on path[2] exists. The lengths 3 and more are told apart below, so path[3] is read
  // only once the path is known to have four segments.
  if (path.size() < 3 || path[1] != "v1") return Error(404, "no such route; the API is /api/v1");
  const bool get = request.method == "GET";
  if (path.size() == 3 && path[2] == "openapi.json") {
    if (!get) return MethodNotAllowed("GET");
    return HttpResponse{200, "application/json", resources_.OpenApi(), {}};
  }
  if (path[2] != "devices") return Error(404, "no such route");
  if (path.size() == 3) {
    if (!get) return MethodNotAllowed("GET");
    Json list = Json::array();
    for (const ApiDeviceEntry& entry : devices_) {
      list.push_back(DeviceSummaryJson(entry.id, entry.port, entry.device->View()));
    }
    return JsonResponse(list);
  }
  const auto entry = std::find_if(devices_.begin(), devices_.end(),
                                  [&](const ApiDeviceEntry& e) { return e.id == path[3]; });
  if (entry == devices_.end()) return Error(404, "no device " + PrintableText(path[3]));
  // What follows the device's id: /api/v1/devices/main/presets/3/recall leaves "presets", "3",
  // "recall".
  const std::vector<std::string> rest(path.begin() + 4, path.end());
  const bool changes = request.method != "GET";
  if (changes && access != Access::Change) {
    // The route must exist for a refusal to mean anything; read-only is told first.
    return ErrorResponse(403, "read-only", "this token may watch but not change");
  }
  // The index is passed rather than the device, because exchangeEnded names the device by its
  // place in this list.
  return DeviceRoute(request, static_cast<std::size_t>(entry - devices_.begin()), rest, later);
}

// The device's failure code is used as the HTTP status, as ApiDevice promises. `linked` is read
// after the edit and tells the client whether the edit went to a linked processor or was made
// offline.
HttpResponse ApiRoutes::Edit(ApiDevice& device, const DspSettings& settings,
                             const std::string& step, Json reply) {
  if (const auto edited = device.Edit(settings, step); !edited) {
    return Error(edited.failure().code, edited.failure().reason);
  }
  reply["linked"] = device.View().linked;
  return JsonResponse(reply);
}

// Tests the route before the method, so an unknown route is a 404 whatever the method, and a known
// one with the wrong method a 405. Nothing is returned in one case: an exchange has started and
// `later` will carry the response.
std::optional<HttpResponse> ApiRoutes::DeviceRoute(const HttpRequest& request, std::size_t index,
                                                   const std::vector<std::string>& rest,
                                                   const Later& later) {
  ApiDevice& device = *devices_[index].device;
  const std::string& method = request.method;
  if (rest.empty()) {
    if (method != "GET") return MethodNotAllowed("GET");
    return JsonResponse(DeviceJson(device.View()));
  }
  const std::string& what = rest[0];
  if (rest.size() == 1 && what == "settings") {
    if (method != "PATCH") return MethodNotAllowed("PATCH");
    const auto body = JsonBody(request, false);
    if (!body) return Error(body.failure().code, body.failure().reason);
    const DspSettings before = device.View().settings;
    // The patch makes new settings from a copy, so a refused body leaves the device as it was.
    const auto patched = ApplySettingsPatch(before, *body);
    if (!patched) return ErrorResponse(400, "unknown-field", patched.failure().reason);
    return Edit(device, *patched, "API edit", {{"settings", PatchedValues(*patched, *body)}});
  }
  if (rest.size() == 1 && (what == "response.png" || what == "response.json")) {
    if (method != "GET") return MethodNotAllowed("GET");
    const DspSettings settings = device.View().settings;
    if (what == "response.json") {
      return HttpResponse{200, "application/json", resources_.ResponseJson(settings), {}};
    }
    std::optional<int> channel;
    if (const auto name = QueryValue(request.query, "channel")) {
      channel = FindChannel(*name);
      if (!channel) return Error(404, "no channel " + PrintableText(*name));
    }
    int width = kDefaultPictureWidth;
    if (const auto given = QueryValue(request.query, "width")) {
      // Five digits at most keep std::stoi within range. Anything else becomes 0, which is below
      // the narrowest width, so one range check refuses both.
      const bool digits = !given->empty() && given->size() <= 5 &&
                          std::all_of(given->begin(), given->end(), ::isdigit);
      width = digits ? std::stoi(*given) : 0;
      if (width < kNarrowestPicture || width > kWidestPicture) {
        return Error(400, "width must be a number from " + std::to_string(kNarrowestPicture) +
                              " to " + std::to_string(kWidestPicture));
      }
    }
    return HttpResponse{200, "image/png", resources_.ResponsePng(settings, channel, width), {}};
  }
  if (what == "channels" && (rest.size() == 3 || rest.size() == 4)) {
    const auto channel = FindChannel(rest[1]);
    if (!channel) return Error(404, "no channel " + PrintableText(rest[1]));
    // A decoded segment cannot hold a '/', so the joined "gain/up" can only come from two
    // segments.
    const std::string verb = rest.size() == 4 ? rest[2] + "/" + rest[3] : rest[2];
    if (verb != "mute" && verb != "polarity" && verb != "gain/up" && verb != "gain/down") {
      return Error(404, "no such route; a channel has mute, polarity, gain/up and gain/down");
    }
    if (method != "POST") return MethodNotAllowed("POST");
    const int c = *channel;
    const std::string name(ChannelNames[c]);
    DspSettings settings = device.View().settings;
    if (verb == "gain/up" || verb == "gain/down") {
      const int step = verb == "gain/up" ? kGainStep : -kGainStep;
      // Works on the table's index, not on dB. At the ends the index stays put: 3 with a step of
      // -5 gives -2 and is clamped to 0. The reply reads the table after the clamp, so it shows
      // the gain really set.
      settings.gainIndex[c] = std::clamp(settings.gainIndex[c] + step, 0, kLastChannelGain);
      return Edit(device, settings, name + " gain",
                  {{"channel", name}, {"gainDb", ChannelGainTable[settings.gainIndex[c]]}});
    }
    const auto body = JsonBody(request, true);
    if (!body) return Error(body.failure().code, body.failure().reason);
    const auto on = body->find("on");
    if (on != body->end() && !on->is_boolean()) return Error(400, "on must be true or false");
    // Other keys are refused rather than ignored, so a misspelt "on" does not turn into a toggle.
    for (const auto& [key, ignored] : body->items()) {
      if (key != "on")
        return ErrorResponse(400, "unknown-field",
                             PrintableText(key) + ": no such field; the body takes on");
    }
    auto& flags = verb == "mute" ? settings.mute : settings.polarity;
    // With "on" the flag is set to that value, and repeating the request changes nothing; without
    // it the flag is flipped, so a repeat undoes it.
    flags[c] = on != body->end() ? on->get<bool>() : flags[c] == 0;
    return Edit(device, settings, name + " " + verb, {{"channel", name}, {verb, flags[c] != 0}});
  }
  if (what == "presets" && rest.size() == 3) {
    const auto preset = PresetNumber(rest[1]);
    if (!preset) return Error(404, "no preset " + PrintableText(rest[1]) + "; presets are 1 to 20");
    if (rest[2] != "recall" && rest[2] != "store") {
      return Error(404, "no such route; a preset has recall and store");
    }
    if (method != "POST") return MethodNotAllowed("POST");
    // Runs after this method has returned, so `later` and the index are copied; the routes and the
    // device must still exist then. The HTTP response goes out before exchangeEnded tells the
    // event clients.
    const auto ended = [this, later, index, &device](const ExchangeResult& end) {
      later(ExchangeResponse(end, device));
      if (exchangeEnded) exchangeEnded(index, end);
    };
    Result<> started;
    if (rest[2] == "recall") {
      started = device.StartRecall(*preset, ended);
    } else {
      const auto body = JsonBody(request, false);
      if (!body) return Error(body.failure().code, body.failure().reason);
      const auto name = body->find("name");
      if (name == body->end() || !name->is_string())
        return Error(400, "a store takes {\"name\": \"...\"}");
      const auto latin1 = Latin1(name->get<std::string>());
      // The bytes to be stored, read back as printable text, must equal the name as it was sent. A
      // name that would be altered on the way is refused instead of stored in another form.
      if (!latin1 || PrintableLatin1(*latin1) != name->get<std::string>()) {
        return Error(400, "the name must be Latin-1 text without control characters");
      }
      started = device.StartStore(*preset, *latin1, ended);
    }
    // A start that fails does not call `ended`, so this is the request's one response. Once
    // started, nothing is returned, and the response comes through `later`.
    if (!started) return Error(started.failure().code, started.failure().reason);
    return std::nullopt;
  }
  return Error(404, "no such route");
}

// Both kinds of access may listen to events, so `access` is not looked at after Refusal. The id is
// looked up last, so a request without a valid token does not learn which devices exist.
std::variant<std::size_t, HttpResponse> ApiRoutes::Upgrade(const HttpRequest& request) const {
  const auto path = PathSegments(request.path);
  if (!path || path->size() != 5 || (*path)[0] != "api" || (*path)[1] != "v1" ||
      (*path)[2] != "devices" || (*path)[4] != "events") {
    return Error(404, "events are at /api/v1/devices/{id}/events");
  }
  Access access = Access::None;
  if (auto refused = Refusal(request, access)) return *refused;
  for (std::size_t i = 0; i < devices_.size(); ++i) {
    if (devices_[i].id == (*path)[3]) return i;
  }
  return Error(404, "no device " + PrintableText((*path)[3]));
}

}  // namespace korvel
