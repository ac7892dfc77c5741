#include "win/handler.h"

#include <gtest/gtest.h>

namespace vantor::win {
namespace {

TEST(Handler, EmptyUntilGivenALambdaThatItCallsWithItsCaptures) {
  Handler<int(int, int)> handler;
  EXPECT_FALSE(handler);
  int calls = 0;
  const int base = 100;
  handler = [&calls, base](int a, int b) {
    ++calls;
    return base + a * b;
  };
  ASSERT_TRUE(handler);
  EXPECT_EQ(handler(6, 7), 142);
  EXPECT_EQ(calls, 1);
}

// Copies hold their own lambda: replacing one leaves the other as it was.
TEST(Handler, CopiesKeepTheirLambda) {
  int seen = 0;
  int* const target = &seen;
  Handler<void(int)> first = [target](int value) { *target = value; };
  Handler<void(int)> second = first;
  first = [target](int value) { *target = -value; };
  second(5);
  EXPECT_EQ(seen, 5);
  first(5);
  EXPECT_EQ(seen, -5);
}

}  // namespace
}  // namespace vantor::win
