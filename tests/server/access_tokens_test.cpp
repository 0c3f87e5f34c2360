#include "server/access_tokens.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace korvel {
namespace {

TEST(AccessTokens, WithoutTokensEveryoneMayChange) {
  EXPECT_EQ(AccessTokens().Grant(""), Access::Change);
}

TEST(AccessTokens, EachTokenGrantsItsRightAndAnyOtherNone) {
  const AccessTokens tokens("full-token-0123456789", "read-token-0123456789");
  EXPECT_EQ(tokens.Grant("full-token-0123456789"), Access::Change);
  EXPECT_EQ(tokens.Grant("read-token-0123456789"), Access::Watch);
  for (const char* wrong : {"", "full-token-012345678", "full-token-01234567890", "x"}) {
    EXPECT_EQ(tokens.Grant(wrong), Access::None) << wrong;
  }
}

TEST(AccessTokens, SameSecretComparesWholeValues) {
  EXPECT_TRUE(SameSecret("abc", "abc"));
  EXPECT_FALSE(SameSecret("abc", "abd"));
  EXPECT_FALSE(SameSecret("abc", std::string_view("abc\0", 4)));
  EXPECT_FALSE(SameSecret("", "a"));
}

TEST(AccessTokens, BearerIsTakenFromTheAuthorizationHeader) {
  EXPECT_EQ(BearerToken("Bearer abc"), "abc");
  EXPECT_EQ(BearerToken("bearer  abc"), "abc");
  EXPECT_EQ(BearerToken("Basic abc"), std::nullopt);
  EXPECT_EQ(BearerToken("Bearer"), std::nullopt);
}

class TokenFile : public ::testing::Test {
 protected:
  std::string path =
      (std::filesystem::temp_directory_path() / ("korvel-token-" + std::to_string(::getpid())))
          .string();
  ~TokenFile() override { std::remove(path.c_str()); }
  void Write(const std::string& text, mode_t mode) {
    std::ofstream(path, std::ios::binary) << text;
    ::chmod(path.c_str(), mode);
  }
};

TEST_F(TokenFile, IsReadWithoutTheBlanksAroundIt) {
  Write("  s3cret-token-0123456789\n", 0600);
  EXPECT_EQ(ReadTokenFile(path).value(), "s3cret-token-0123456789");
}

TEST_F(TokenFile, IsRefusedWhenOthersMayReadIt) {
  for (const mode_t mode : {0644, 0640, 0604, 0660}) {
    Write("s3cret-token-0123456789", mode);
    const auto read = ReadTokenFile(path);
    ASSERT_FALSE(read) << std::oct << mode;
    EXPECT_NE(read.failure().reason.find("chmod 600"), std::string::npos);
  }
}

TEST_F(TokenFile, IsRefusedEmptyShortOrOfTwoLines) {
  for (const std::string text : {"", "  \n", "short", "two-lines-0123456\nsecond-line-0123456"}) {
    Write(text, 0600);
    EXPECT_FALSE(ReadTokenFile(path)) << text;
  }
  std::remove(path.c_str());
  EXPECT_FALSE(ReadTokenFile(path));
  EXPECT_FALSE(ReadTokenFile("/"));
}

}  // namespace
}  // namespace korvel
