// Writes the benchmark's 1000-entry archive: 996 entries whose combinations
// are never typed, then the launch probe with arguments on Left Ctrl + Left
// Alt + A, a program to bring to the front (only one copy, Front) on Left
// Ctrl + Left Alt + F, the launch probe limited by ten programs it must not
// act in (NotIn) on Left Ctrl + Left Alt + S, and, last, the launch probe on
// Left Ctrl + Left Alt + Q, so that matching walks the whole catalogue before
// it fires.
// Usage: catalogue_writer.exe <archive file> <probe folder with trailing backslash> <probe file name>
//                             [<front folder with trailing backslash> <front file name>]
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/archive_codec.h"
#include "catalogue/key_codes.h"

namespace vantor {
namespace {

TProg Entry(const std::string& name, const std::string& path, const std::string& fileName, int first,
            int second, int mainKey) {
  TProg entry;
  entry.Name = name;
  entry.Path = path;
  entry.FileName = fileName;
  SetModifier(entry, 0, first);
  SetModifier(entry, 1, second);
  entry.KeyCode[kMainKeySlot] = static_cast<std::uint8_t>(mainKey);
  entry.Window = 1;
  entry.Priority = 2;
  return entry;
}

// None of them is the program in front while the benchmark types.
constexpr const char* kTenPrograms =
    "mstsc.exe; vmconnect.exe; game.exe; vlc.exe; POWERPNT.EXE; obs64.exe; Teams.exe; zoom.exe; "
    "steam.exe; vmware.exe";

int Run(int argc, char** argv) {
  if (argc < 4) return 2;
  const std::string frontFolder = argc > 5 ? argv[4] : argv[2], frontFile = argc > 5 ? argv[5] : argv[3];
  constexpr std::size_t kFillers = kMaxEntries - 4;
  std::vector<int> mainKeys;
  for (int c = 'A'; c <= 'Z'; ++c) mainKeys.push_back(c);
  for (int c = '0'; c <= '9'; ++c) mainKeys.push_back(c);
  for (int c = 0x70; c <= 0x7B; ++c) mainKeys.push_back(c);  // F1..F12

  TProgArray entries;
  // Every pair of modifier choices but the probe's own.
  for (int first = kLeftCtrl; first <= kRightShift; ++first)
    for (int second = first + 1; second <= kRightShift; ++second) {
      if (first == kLeftCtrl && second == kLeftAlt) continue;
      for (int key : mainKeys) {
        if (entries.size() == kFillers) break;
        char name[40];
        std::snprintf(name, sizeof name, "bench_program_%04zu.exe", entries.size());
        entries.push_back(Entry(name, "C:\\Bench\\", name, first, second, key));
      }
    }
  entries.push_back(Entry("Launch probe with arguments", argv[2], argv[3], kLeftCtrl, kLeftAlt, 'A'));
  entries.back().Arguments = "--bench \"two words\" 3";
  entries.push_back(Entry("Front target", frontFolder, frontFile, kLeftCtrl, kLeftAlt, 'F'));
  entries.back().NotCopy = 1;
  entries.back().Front = 1;
  entries.push_back(Entry("Scoped launch probe", argv[2], argv[3], kLeftCtrl, kLeftAlt, 'S'));
  entries.back().NotIn = kTenPrograms;
  entries.push_back(Entry("Launch probe", argv[2], argv[3], kLeftCtrl, kLeftAlt, 'Q'));

  const std::string text = EncodeArchive(entries);
  TProgArray check;
  if (!DecodeArchive(text, check, KeyTextStyle{}) || check.size() != entries.size()) return 3;
  FILE* out = std::fopen(argv[1], "wb");
  if (!out) return 4;
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fclose(out) == 0 && written ? 0 : 4;
}

}  // namespace
}  // namespace vantor

int main(int argc, char** argv) { return vantor::Run(argc, argv); }
