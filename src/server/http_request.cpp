/*
 * Parses one HTTP request out of the bytes a connection has received so far. ReadHttpRequest finds
 * the blank line that ends the head, walks the head line by line, then checks that the body is
 * there in full; on the way it can end with Refuse or, for want of bytes, with a default HttpRead,
 * which is Incomplete. Nothing is kept between calls: the caller passes the same bytes again with
 * more behind them, and drops `consumed` bytes once a request came out.
 */
#include "server/http_request.h"

#include <algorithm>
#include <cctype>

namespace korvel {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast matters: tolower is undefined for a negative char, which bytes past ASCII can be.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool IsTokenChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar);
}

// Visible ASCII, blanks and tabs, and bytes past ASCII (obs-text).
bool IsFieldValue(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u == '\t' || (u >= 0x20 && u != 0x7F);
  });
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

HttpRead Refuse(int status, std::string reason) {
  HttpRead read;
  read.kind = HttpRead::Kind::Refused;
  read.status = status;
  read.reason = std::move(reason);
  return read;
}

// Whether a comma-separated header value lists the word, without case.
bool Lists(std::string_view value, std::string_view word) {
  const std::string wanted = Lower(word);
  std::size_t start = 0;
  while (start <= value.size()) {
    // After the last comma find gives npos, which min turns into the end of the value, so the last
    // word is tried too. In "keep-alive, Upgrade" the comma is at 10, the next word starts at 11,
    // and Trimmed takes off its blank.
    const std::size_t end = std::min(value.find(',', start), value.size());
    if (Lower(Trimmed(value.substr(start, end - start))) == wanted) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

// When a header was sent more than once, the first value is given. The view points into this
// request and lasts no longer than it.
std::optional<std::string_view> HttpRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (key == name) return value;
  }
  return std::nullopt;
}

HttpRead ReadHttpRequest(std::string_view received) {
  const std::size_t headEnd = received.find("\r\n\r\n");
  if (headEnd == std::string_view::npos) {
    // A head that has not ended yet is refused as soon as it passes the limit, so the wait for its
    // end is bounded.
    if (received.size() > kMostHeadBytes) return Refuse(431, "the request's head is too large");
    return {};
  }
  if (headEnd + 4 > kMostHeadBytes) return Refuse(431, "the request's head is too large");
  const std::string_view head = received.substr(0, headEnd);

  HttpRead read;
  HttpRequest& request = read.request;
  std::size_t lineStart = 0;
  bool first = true;
  std::optional<std::size_t> contentLength;
  // An empty head still gets one round, in which the request line check refuses it. After the last
  // line lineStart is head.size() + 2, which ends the loop.
  while (lineStart <= head.size()) {
    const std::size_t lineEnd = std::min(head.find("\r\n", lineStart), head.size());
    const std::string_view line = head.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 2;
    // The length 3 is given because the view would otherwise end before the NUL.
    if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
      return Refuse(400, "the request's head holds a stray line break or NUL");
    }
    if (first) {
      first = false;
      // Taking the first and the last space puts any space between them into the target, where the
      // check below refuses it: "GET /a b HTTP/1.1" has the target "/a b". "GET /a" has one space,
      // so both positions are equal.
      const std::size_t space1 = line.find(' ');
      const std::size_t space2 = line.rfind(' ');
      if (space1 == std::string_view::npos || space2 == space1) {
        return Refuse(400, "the request line is not METHOD TARGET HTTP/1.1");
      }
      request.method = line.substr(0, space1);
      const std::string_view target = line.substr(space1 + 1, space2 - space1 - 1);
      const std::string_view version = line.substr(space2 + 1);
      if (!IsToken(request.method)) return Refuse(400, "the method is not a token");
      if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        return Refuse(505, "only HTTP/1.1 is served");
      }
      // The version sets the default; a Connection header further down may change it.
      request.keepAlive = version == "HTTP/1.1";
      if (target.empty() || target.front() != '/' ||
          std::any_of(target.begin(), target.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u >= 0x7F;
          })) {
        return Refuse(400, "the target must be a path starting with '/'");
      }
      const std::size_t question = target.find('?');
      // Without a '?' the position is npos and the path is the whole target. "/devices?x=1" gives
      // the path "/devices" and the query "x=1".
      request.path = target.substr(0, question);
      if (question != std::string_view::npos) request.query = target.substr(question + 1);
      continue;
    }
    if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
      return Refuse(400, "folded header lines are not accepted");
    }
    const std::size_t colon = line.find(':');
    // The token check also refuses a blank between the name and the colon, as in "Host : a".
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) {
      return Refuse(400, "a header line is not NAME: VALUE");
    }
    const std::string name = Lower(line.substr(0, colon));
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (!IsFieldValue(value)) return Refuse(400, "the header " + name + " holds control bytes");
    if (name == "transfer-encoding") {
      return Refuse(411, "bodies in chunks are not accepted: send Content-Length");
    }
    if (name == "content-length") {
      // Eighteen digits fit an unsigned long long, so stoull cannot throw; the real limit on the
      // body is checked after the loop.
      if (value.empty() || value.size() > 18 ||
          !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return Refuse(400, "Content-Length is not a number");
      }
      const std::size_t length = std::stoull(std::string(value));
      if (contentLength && *contentLength != length) {
        return Refuse(400, "Content-Length given twice, differently");
      }
      contentLength = length;
    }
    if (name == "connection") {
      if (Lists(value, "close")) request.keepAlive = false;
      if (Lists(value, "keep-alive")) request.keepAlive = true;
    }
    request.headers.emplace_back(name, std::string(value));
  }
  if (!request.Header("host")) return Refuse(400, "the request has no Host header");

  const std::size_t length = contentLength.value_or(0);
  // Checked before the body is waited for, so a body announced as too large is refused on the head
  // alone.
  if (length > kMostBodyBytes) {
    return Refuse(413, "the body is larger than " + std::to_string(kMostBodyBytes / 1024) + " KiB");
  }
  const std::size_t bodyStart = headEnd + 4;
  // The blank line was found, so bodyStart is at most received.size() and the subtraction cannot
  // wrap.
  if (received.size() - bodyStart < length) return {};
  request.body = received.substr(bodyStart, length);
  read.kind = HttpRead::Kind::Request;
  read.consumed = bodyStart + length;
  return read;
}

}  // namespace korvel
