#include "catalogue/archive.h"

#include "catalogue/archive_codec.h"
#include "catalogue/row_parts.h"
#include "base/process_control.h"

namespace vantor {

namespace {

using RowText = std::string (*)(const TProg& entry, int row, const ListDisplay* display);

std::string NameOnly(const TProg& entry, int, const ListDisplay*) { return entry.Name; }
std::string Decorated(const TProg& entry, int row, const ListDisplay* display) {
  return ComposeRowText(entry, row, *display);
}

bool Load(Catalogue& catalogue, EntryRows& rows, ArchiveFile& file, ProcessControl& processes,
          const KeyTextStyle& style, RowText rowText, const ListDisplay* display) {
  std::string bytes;
  TProgArray loaded;
  if (!file.Read(bytes) || !DecodeArchive(bytes, loaded, style, file.Encoding())) return false;

  std::vector<std::string> fileNames;
  fileNames.reserve(loaded.size());
  for (const TProg& entry : loaded) fileNames.push_back(entry.FileName);
  const std::vector<bool> running = processes.RunningAll(fileNames);
  for (std::size_t i = 0; i < loaded.size() && i < running.size(); ++i) loaded[i].Running = running[i];

  catalogue.entries = std::move(loaded);
  catalogue.Touch();
  while (rows.Count() > 1) rows.Erase(rows.Count() - 1);
  for (const TProg& entry : catalogue.entries) rows.Insert(rows.Count(), rowText(entry, rows.Count(), display));
  return true;
}

}  // namespace

bool LoadCatalogue(Catalogue& catalogue, EntryRows& rows, ArchiveFile& file, ProcessControl& processes,
                   const KeyTextStyle& style) {
  return Load(catalogue, rows, file, processes, style, NameOnly, nullptr);
}

bool LoadCatalogue(Catalogue& catalogue, EntryRows& rows, ArchiveFile& file, ProcessControl& processes,
                   const ListDisplay& display) {
  return Load(catalogue, rows, file, processes, display.keyStyle, Decorated, &display);
}

bool SaveCatalogue(const Catalogue& catalogue, ArchiveFile& file) {
  return file.Write(EncodeArchive(catalogue.entries, file.Encoding()));
}

bool StoreCatalogue(Catalogue& catalogue, ArchiveFile& file) {
  if (!SaveCatalogue(catalogue, file)) return false;
  catalogue.MarkSaved();
  return true;
}

bool SaveIfChanged(Catalogue& catalogue, ArchiveFile& file) {
  return !catalogue.ListChanged() || StoreCatalogue(catalogue, file);
}

}  // namespace vantor
