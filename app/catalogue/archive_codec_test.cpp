#include "catalogue/archive_codec.h"

#include <gtest/gtest.h>

#include <random>

#include "base/testing/table_code_page.h"
#include "engine/testing/archive_fixture.h"

namespace vantor {
namespace {

using namespace vantor::testing;
using vantor::testing::Cyrillic1251;

// Random catalogues round-trip; random damage never crashes the reader, and
// whatever it accepts writes back to a text it reads the same way. Texts mix
// characters that fit the code page, ones that do not, and kept bytes.
TEST(ArchiveCodec, RandomRoundTripsAndMutations) {
  std::mt19937 random(20261212);
  for (const CodePage& codePage : {CodePage(&Cyrillic1251()), CodePage()}) {
    const char* const pieces[] = {"a",
                                  "Z",
                                  " ",
                                  "\\",
                                  "?",
                                  "=",
                                  ":",
                                  "\xD0\x96",
                                  "\xD1\x91",
                                  "\xC3\xA9",
                                  "\xF0\x9F\x98\x80",
                                  "\xEF\x9E\x98",
                                  "\xEF\x9F\x83",
                                  "\xEF\x9E\xA9"};
    auto text = [&](bool allowEmpty) {
      std::string s;
      const int length = static_cast<int>(random() % 8) + (allowEmpty ? 0 : 1);
      for (int i = 0; i < length; ++i) s += pieces[random() % std::size(pieces)];
      return s;
    };
    const KeyTextStyle style = Style();
    for (int round = 0; round < 200; ++round) {
      TProgArray entries(random() % 6);
      for (TProg& e : entries) {
        e.Name = text(false);
        e.Path = text(true);
        e.FileName = text(false);
        e.SoundFN = text(true);
        std::vector<int> choices = {1, 2, 3, 4, 5, 6, 7, 8};
        std::shuffle(choices.begin(), choices.end(), random);
        for (int slot = 0; slot < kModifierSlots; ++slot) SetModifier(e, slot, random() % 2 ? choices[slot] : 0);
        e.KeyCode[kMainKeySlot] = static_cast<std::uint8_t>(random());
        e.Window = random() % 3;
        e.Priority = random() % 6;
        for (std::uint8_t* flag :
             {&e.Sound, &e.NotRun, &e.NotCopy, &e.Restart, &e.Close, &e.ConfRun, &e.ConfRes, &e.ConfCls, &e.NotKeys})
          *flag = random() % 2;
        if (random() % 3 == 0) e.Arguments = text(true);
        if (random() % 3 == 0) e.StartIn = text(true);
        e.Front = random() % 4 == 0;
        if (random() % 4 == 0) e.UnknownExtensions = {"Later=" + text(true)};
        BuildKeyText(e, style);
      }
      const std::string encoded = EncodeArchive(entries, codePage);
      TProgArray decoded;
      ASSERT_TRUE(DecodeArchive(encoded, decoded, style, codePage));
      ASSERT_EQ(EncodeArchive(decoded, codePage), encoded);
      for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(decoded[i].KeyText, entries[i].KeyText);
        EXPECT_EQ(decoded[i].Name, entries[i].Name);
        EXPECT_EQ(decoded[i].SoundFN, entries[i].SoundFN);
        EXPECT_EQ(decoded[i].StartIn, entries[i].StartIn);
        EXPECT_EQ(decoded[i].Arguments, entries[i].Arguments);
        EXPECT_EQ(decoded[i].UnknownExtensions, entries[i].UnknownExtensions);
      }

      for (int m = 0; m < 20; ++m) {
        std::string mutated = encoded;
        const int edits = 1 + random() % 4;
        for (int k = 0; k < edits && !mutated.empty(); ++k) {
          const std::size_t at = random() % mutated.size();
          switch (random() % 3) {
            case 0:
              mutated[at] = static_cast<char>(random());
              break;
            case 1:
              mutated.erase(at, 1 + random() % 8);
              break;
            default:
              mutated.insert(at, 1, "\r\n\0-9+"[random() % 7]);
              break;
          }
        }
        TProgArray first;
        if (!DecodeArchive(mutated, first, style, codePage)) continue;
        const std::string rewritten = EncodeArchive(first, codePage);
        TProgArray second;
        ASSERT_TRUE(DecodeArchive(rewritten, second, style, codePage));
        ASSERT_EQ(EncodeArchive(second, codePage), rewritten);
      }
    }
  }
}

// Every row of kEntryFlags round-trips on its own, the entry block's flags in
// the block (a reader of blocks only sees them), the launch flags as one line
// of the section under their key.
TEST(ArchiveCodec, EachEntryFlagRoundTripsInItsPlace) {
  for (std::size_t i = 0; i < kEntryFlagCount; ++i) {
    TProgArray entries(1);
    entries[0].Name = "Tool";
    entries[0].FileName = "tool.exe";
    entries[0].*kEntryFlags[i].field = 1;
    const std::string bytes = EncodeArchive(entries);
    TProgArray all, blocksOnly;
    ASSERT_TRUE(DecodeArchive(bytes, all, Style())) << i;
    ASSERT_TRUE(DecodeEntryBlocks(bytes.substr(0, bytes.find("\r\n\r\n[")), blocksOnly, Style())) << i;
    const bool inBlock = i < kBlockFlagCount;
    if (!inBlock) {
      EXPECT_NE(bytes.find(std::string("\r\n1.") + kEntryFlags[i].extensionKey + "=1"), std::string::npos);
    }
    for (std::size_t j = 0; j < kEntryFlagCount; ++j) {
      EXPECT_EQ(all[0].*kEntryFlags[j].field, j == i ? 1 : 0) << "flag " << i << ", row " << j;
      EXPECT_EQ(blocksOnly[0].*kEntryFlags[j].field, j == i && inBlock ? 1 : 0) << "flag " << i << ", row " << j;
    }
  }
}

}  // namespace
}  // namespace vantor
