#include "win/tray_presence.h"

#include <gtest/gtest.h>

#include <deque>

namespace vantor {
namespace {

// Adds succeed or fail in the order given (then succeed); the icon and the
// timer are recorded.
class FakeTray : public TrayIconPort {
 public:
  std::deque<bool> addResults;
  int adds = 0;
  bool iconThere = false;
  bool timerRunning = false;
  unsigned interval = 0;

  bool AddIcon() override {
    ++adds;
    bool ok = true;
    if (!addResults.empty()) {
      ok = addResults.front();
      addResults.pop_front();
    }
    if (ok) iconThere = true;
    return ok;
  }
  void DeleteIcon() override { iconThere = false; }
  void StartRetryTimer(unsigned milliseconds) override {
    timerRunning = true;
    interval = milliseconds;
  }
  void StopRetryTimer() override { timerRunning = false; }
};

// Ticks the retry timer while it runs, at most `limit` times; returns the ticks.
int RunRetries(TrayPresence& presence, FakeTray& tray, int limit = 100) {
  int ticks = 0;
  while (tray.timerRunning && ticks < limit) {
    presence.OnRetryTimer();
    ++ticks;
  }
  return ticks;
}

TEST(TrayPresence, AFailedFirstAddIsRetriedWithinTheFirstMinute) {
  FakeTray tray;
  tray.addResults = {false, false, false, true};
  TrayPresence presence(tray);
  presence.Show();
  EXPECT_FALSE(presence.Shown());
  EXPECT_TRUE(tray.timerRunning);
  EXPECT_LE(tray.interval * TrayPresence::kRetries, 60000u);

  EXPECT_EQ(RunRetries(presence, tray), 3);
  EXPECT_TRUE(presence.Shown());
  EXPECT_TRUE(tray.iconThere);
  EXPECT_EQ(tray.adds, 4);
}

TEST(TrayPresence, RetriesEndAfterAFewAndTheTaskbarStillBringsTheIconBack) {
  FakeTray tray;
  tray.addResults = std::deque<bool>(1 + TrayPresence::kRetries, false);
  TrayPresence presence(tray);
  presence.Show();
  EXPECT_EQ(RunRetries(presence, tray), TrayPresence::kRetries);
  EXPECT_FALSE(tray.timerRunning);
  EXPECT_FALSE(presence.Shown());

  presence.OnTaskbarCreated();
  EXPECT_TRUE(presence.Shown());
  EXPECT_TRUE(tray.iconThere);
}

TEST(TrayPresence, EveryTaskbarCreationAddsTheIconAgainWhileItIsWanted) {
  FakeTray tray;
  TrayPresence presence(tray);
  presence.OnTaskbarCreated();  // before the program shows its icon
  EXPECT_EQ(tray.adds, 0);

  presence.Show();
  tray.iconThere = false;  // the taskbar restarted and lost it
  presence.OnTaskbarCreated();
  EXPECT_EQ(tray.adds, 2);
  EXPECT_TRUE(tray.iconThere);

  // A failed add after a re-creation is retried as well.
  tray.addResults = {false};
  presence.OnTaskbarCreated();
  EXPECT_TRUE(tray.timerRunning);
  EXPECT_EQ(RunRetries(presence, tray), 1);
  EXPECT_TRUE(presence.Shown());

  presence.Hide();
  EXPECT_FALSE(tray.iconThere);
  presence.OnTaskbarCreated();
  EXPECT_EQ(tray.adds, 4);
}

TEST(TrayPresence, HidingStopsTheRetries) {
  FakeTray tray;
  tray.addResults = {false};
  TrayPresence presence(tray);
  presence.Show();
  presence.Hide();
  EXPECT_FALSE(tray.timerRunning);
  presence.OnRetryTimer();  // a tick already queued
  EXPECT_EQ(tray.adds, 1);
  EXPECT_FALSE(tray.iconThere);
}

}  // namespace
}  // namespace vantor
