/*
 * Exercises Result as a return type: a function returns either a plain value or a Failure with
 * code and reason, and the caller tests it before reading either side.
 */
#include "model/result.h"

#include <gtest/gtest.h>

#include <memory>

namespace korvel {
namespace {

Result<int> Half(int n) {
  if (n % 2 != 0) return Failure{0, "odd"};
  return n / 2;
}

Result<> Check(bool good) {
  if (!good) return Failure{13, "Permission denied"};
  return {};
}

TEST(Result, HoldsAValueOrAFailure) {
  const auto half = Half(8);
  ASSERT_TRUE(half.ok());
  EXPECT_EQ(*half, 4);
  const auto odd = Half(3);
  EXPECT_FALSE(odd);
  EXPECT_EQ(odd.failure().reason, "odd");
  EXPECT_EQ(odd.failure().code, 0);
}

TEST(Result, WithoutAValue) {
  EXPECT_TRUE(Check(true).ok());
  const auto denied = Check(false);
  EXPECT_FALSE(denied);
  EXPECT_EQ(denied.failure().code, 13);
}

TEST(Result, MovesItsValueOut) {
  Result<std::unique_ptr<int>> made = std::make_unique<int>(7);
  ASSERT_TRUE(made);
  // A unique_ptr cannot be copied, so this compiles only if a non-const Result hands out its value
  // by reference.
  const std::unique_ptr<int> taken = std::move(*made);
  EXPECT_EQ(*taken, 7);
}

}  // namespace
}  // namespace korvel
