#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "base/worker_sync.h"

namespace vantor {
namespace {

// Exit waits a bounded time for a thread that waits for a person; the sync
// may go before the thread, which then finishes on its own.
TEST(WinWorkerSync, JoinIsBoundedAndTheSyncMayGoFirst) {
  HANDLE gate = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  auto finished = std::make_shared<LONG>(0);
  auto sync = MakeWorkerSync();
  ASSERT_TRUE(sync->Start([gate, finished] {
    WaitForSingleObject(gate, INFINITE);
    InterlockedExchange(finished.get(), 1);
  }));
  EXPECT_FALSE(sync->JoinWithin(50));
  sync.reset();
  SetEvent(gate);
  for (int waited = 0; waited < 500 && !*finished; ++waited) Sleep(10);
  EXPECT_EQ(*finished, 1);

  auto quick = MakeWorkerSync();
  ASSERT_TRUE(quick->Start([] {}));
  EXPECT_TRUE(quick->JoinWithin(kWaitForever));
  EXPECT_TRUE(quick->JoinWithin(0));  // none left to wait for
  CloseHandle(gate);
}

}  // namespace
}  // namespace vantor
