// The duplicate search done the plain way: each entry compared with every
// later unmarked one. The reference the one-pass search is checked and
// measured against.
#pragma once

#include <vector>

#include "catalogue/duplicates.h"

namespace vantor::testing {

inline std::vector<DuplicateGroup> PairwiseDuplicateGroups(const TProgArray& entries, DuplicateSearch search,
                                                           int firstIndex) {
  const int count = static_cast<int>(entries.size());
  std::vector<std::string> keys;
  for (const TProg& entry : entries) keys.push_back(DuplicateKey(entry, search));
  std::vector<bool> marked(entries.size(), false);
  std::vector<DuplicateGroup> groups;
  for (int i = firstIndex < 0 ? 0 : firstIndex; i < count; ++i) {
    DuplicateGroup group{keys[i], {entries[i].Name}, {i + 1}};
    for (int k = i + 1; k < count; ++k) {
      if (marked[k] || keys[k] != keys[i]) continue;
      marked[k] = true;
      group.names.push_back(entries[k].Name);
      group.positions.push_back(k + 1);
    }
    if (group.positions.size() < 2) continue;
    if (search == DuplicateSearch::Names) group.names.clear();
    groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace vantor::testing
