#include "server/http_request.h"

#include <gtest/gtest.h>

#include <string>

#include "server/http_response.h"

namespace korvel {
namespace {

using Kind = HttpRead::Kind;

TEST(HttpRequest, AWholeRequestIsReadWithItsBodyAndWhatItTook) {
  const std::string text =
      "PATCH /api/v1/devices/main/settings?x=1 HTTP/1.1\r\nHost: h\r\nContent-Type: "
      "application/json\r\nContent-Length: 2\r\n\r\n{}GET / HTTP/1.1\r\n";
  const HttpRead read = ReadHttpRequest(text);
  ASSERT_EQ(read.kind, Kind::Request);
  EXPECT_EQ(read.request.method, "PATCH");
  EXPECT_EQ(read.request.path, "/api/v1/devices/main/settings");
  EXPECT_EQ(read.request.query, "x=1");
  EXPECT_EQ(read.request.body, "{}");
  EXPECT_EQ(read.request.Header("content-type"), "application/json");
  EXPECT_TRUE(read.request.keepAlive);
  // The next request, pipelined, is left for the next read.
  EXPECT_EQ(text.substr(read.consumed), "GET / HTTP/1.1\r\n");
}

TEST(HttpRequest, APartOfARequestWaitsForTheRest) {
  for (const std::string text : {"", "GET / HTTP/1.1\r\nHost: h\r\n",
                                 "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 5\r\n\r\nab"}) {
    EXPECT_EQ(ReadHttpRequest(text).kind, Kind::Incomplete) << text;
  }
}

TEST(HttpRequest, ConnectionCloseAndHttp10EndTheConnection) {
  EXPECT_FALSE(
      ReadHttpRequest("GET / HTTP/1.1\r\nHost: h\r\nConnection: Close\r\n\r\n").request.keepAlive);
  EXPECT_FALSE(ReadHttpRequest("GET / HTTP/1.0\r\nHost: h\r\n\r\n").request.keepAlive);
}

TEST(HttpResponse, AnAnswerToHeadHasTheLengthButNoBody) {
  const HttpResponse response{200, "text/html", "<html>", {{"Referrer-Policy", "no-referrer"}}};
  const std::string head = HttpResponseBytes(response, true, false);
  EXPECT_EQ(head,
            "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 6\r\n"
            "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\n"
            "Connection: keep-alive\r\nReferrer-Policy: no-referrer\r\n\r\n");
  EXPECT_EQ(HttpResponseBytes(response, false),
            head.substr(0, head.find("keep-alive")) +
                "close\r\nReferrer-Policy: no-referrer\r\n\r\n<html>");
}

struct Refusal {
  std::string text;
  int status;
};

class HttpRequestRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(HttpRequestRefusal, IsAnsweredWithItsStatus) {
  const HttpRead read = ReadHttpRequest(GetParam().text);
  ASSERT_EQ(read.kind, Kind::Refused) << GetParam().text;
  EXPECT_EQ(read.status, GetParam().status);
  EXPECT_FALSE(read.reason.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpRequestRefusal,
    ::testing::Values(
        // The body is refused by its length before any of it is read.
        Refusal{"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 10485760\r\n\r\n", 413},
        Refusal{"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 99999999999999999999\r\n\r\n", 400},
        Refusal{"GET / HTTP/1.1\r\nHost: h\r\nX: " + std::string(kMostHeadBytes, 'a'), 431},
        Refusal{"POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
        Refusal{"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n",
                400},
        Refusal{"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: -1\r\n\r\n", 400},
        Refusal{"GET / HTTP/1.1\r\n\r\n", 400},    // no Host
        Refusal{"GET /\r\nHost: h\r\n\r\n", 400},  // no version
        Refusal{"GET / HTTP/2.0\r\nHost: h\r\n\r\n", 505},
        Refusal{"GET http://h/ HTTP/1.1\r\nHost: h\r\n\r\n", 400},  // absolute form
        Refusal{"GET /a\x01 HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        Refusal{"GET / HTTP/1.1\r\nHost: h\r\n folded\r\n\r\n", 400},
        Refusal{"GET / HTTP/1.1\r\nHost: h\nX: y\r\n\r\n", 400},  // a bare LF
        Refusal{std::string("GET / HTTP/1.1\r\nHost: h\0\r\n\r\n", 28), 400},
        Refusal{"GET / HTTP/1.1\r\nBad Name: y\r\nHost: h\r\n\r\n", 400}));

}  // namespace
}  // namespace korvel
