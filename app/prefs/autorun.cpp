#include "prefs/autorun.h"

namespace vantor {

namespace {

void EmptyIfPresent(RunValueStore& store, RunHive hive) {
  if (store.RunValueExists(hive)) store.WriteRunValue(hive, "");
}

}  // namespace

std::string AutoRunData(const std::string& programFile) { return "\"" + programFile + "\""; }

void WriteAutoRunValue(RunValueStore& store, bool on, const std::string& data) {
  if (!on) {
    store.WriteRunValue(RunHive::Machine, "");
    EmptyIfPresent(store, RunHive::User);
    return;
  }
  if (store.WriteRunValue(RunHive::Machine, data)) {
    EmptyIfPresent(store, RunHive::User);
  } else if (store.WriteRunValue(RunHive::User, data)) {
    // A standard user usually cannot change the machine's value either; an
    // earlier administrator's value then stays and the program's second copy
    // ends itself as already running.
    EmptyIfPresent(store, RunHive::Machine);
  }
}

}  // namespace vantor
