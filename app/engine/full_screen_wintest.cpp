#include "engine/full_screen_win.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace vantor {
namespace {

// The state is the desktop's; what matters here is that the export is found
// and answers with one of the documented values.
TEST(ShellNotificationState, ReadsADocumentedState) {
  win::ShellNotificationState query;
  NotificationState state{};
  ASSERT_TRUE(query.Query(state));
  const int value = static_cast<int>(state);
  std::printf("notification state: %d\n", value);
  EXPECT_GE(value, static_cast<int>(NotificationState::NotPresent));
  EXPECT_LE(value, static_cast<int>(NotificationState::App));
}

}  // namespace
}  // namespace vantor
