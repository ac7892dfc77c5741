#include "base/program_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace vantor {
namespace {

// A reader with the module-name rule: a text that does not fit is cut to the
// capacity, and the capacity is returned.
struct CuttingReader {
  std::string source;
  int calls = 0;
  std::size_t operator()(char* buffer, std::size_t capacity) {
    ++calls;
    if (source.empty()) return 0;
    const std::size_t length = std::min(source.size(), capacity);
    std::memcpy(buffer, source.data(), length);
    return length;
  }
};

TEST(ReadGrowingText, LongTextsAreReadWholeOnceTheBufferHasGrown) {
  for (const std::size_t length : {1u, 255u, 256u, 257u, 1040u, 5000u, 32767u}) {
    CuttingReader reader{std::string(length, 'p')};
    reader.source.back() = 'e';
    std::string text = "old";
    ASSERT_TRUE(ReadGrowingText(std::ref(reader), text, 65536)) << length;
    EXPECT_EQ(text, reader.source) << length;
  }
}

TEST(ReadGrowingText, FailureOrATextBeyondTheLimitLeavesTheTextAlone) {
  CuttingReader failing{""};
  std::string text = "old";
  EXPECT_FALSE(ReadGrowingText(std::ref(failing), text, 65536));
  EXPECT_EQ(failing.calls, 1);

  CuttingReader endless{std::string(70000, 'p')};
  EXPECT_FALSE(ReadGrowingText(std::ref(endless), text, 65536));
  EXPECT_EQ(text, "old");
  EXPECT_EQ(endless.calls, 9);  // 256 doubled up to the limit, then given up
}

}  // namespace
}  // namespace vantor
