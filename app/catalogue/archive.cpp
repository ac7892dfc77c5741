#include "catalogue/archive.h"

#include "catalogue/archive_codec.h"
#include "engine/process_control.h"

namespace vantor {

bool LoadCatalogue(Catalogue& catalogue, EntryRows& rows, ArchiveFile& file, ProcessControl& processes,
                   const KeyTextStyle& style) {
  std::string bytes;
  TProgArray loaded;
  if (!file.Read(bytes) || !DecodeArchive(bytes, loaded, style)) return false;

  std::vector<std::string> fileNames;
  fileNames.reserve(loaded.size());
  for (const TProg& entry : loaded) fileNames.push_back(entry.FileName);
  const std::vector<bool> running = processes.RunningAll(fileNames);
  for (std::size_t i = 0; i < loaded.size() && i < running.size(); ++i) loaded[i].Running = running[i];

  catalogue.entries = std::move(loaded);
  catalogue.Touch();
  while (rows.Count() > 1) rows.Erase(rows.Count() - 1);
  for (const TProg& entry : catalogue.entries) rows.Insert(rows.Count(), entry.Name);
  return true;
}

bool SaveCatalogue(const Catalogue& catalogue, ArchiveFile& file) {
  return file.Write(EncodeArchive(catalogue.entries));
}

}  // namespace vantor
