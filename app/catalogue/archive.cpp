#include "catalogue/archive.h"

#include "catalogue/archive_codec.h"
#include "engine/process_control.h"
#include "i18n/message_boxes.h"

namespace vantor {

bool LoadCatalogue(Catalogue& catalogue, EntryRows& rows, ArchiveFile& file, ProcessControl& processes,
                   MessageBoxes& boxes, const KeyTextStyle& style) {
  std::string bytes;
  const bool decoded = file.Read(bytes) && DecodeArchive(bytes, catalogue.entries, style);
  catalogue.Touch();
  if (!decoded) {
    boxes.FatalMessage(FatalText::DataDamaged);
    return false;
  }

  std::vector<std::string> fileNames;
  fileNames.reserve(catalogue.entries.size());
  for (const TProg& entry : catalogue.entries) fileNames.push_back(entry.FileName);
  const std::vector<bool> running = processes.RunningAll(fileNames);
  for (std::size_t i = 0; i < catalogue.entries.size() && i < running.size(); ++i)
    catalogue.entries[i].Running = running[i];

  for (const TProg& entry : catalogue.entries) rows.Insert(rows.Count(), entry.Name);
  return true;
}

bool SaveCatalogue(const Catalogue& catalogue, ArchiveFile& file) {
  return file.Write(EncodeArchive(catalogue.entries));
}

}  // namespace vantor
