// Loading and saving the catalogue archive "QX .qxs" in the program folder.
#pragma once

#include <string>

#include "base/code_page.h"
#include "catalogue/catalogue.h"
#include "catalogue/entry_rows.h"
#include "catalogue/list_display.h"

namespace vantor {

class ProcessControl;

constexpr const char* kArchiveFileName = "QX .qxs";

// The archive file itself. The platform side reads while others may read too,
// and replaces the file only once the whole new text is on disk.
class ArchiveFile {
 public:
  virtual ~ArchiveFile() = default;
  virtual bool Read(std::string& bytes) = 0;
  virtual bool Write(const std::string& bytes) = 0;
  // The code page of the file's texts.
  virtual const CodePage& Encoding() const { return SystemCodePage(); }
};

// Reads the archive into a new catalogue and, only when the whole file reads
// well, puts its entries in place of the catalogue's and one row with each
// entry's Name after row 0 of the list. Whether each program runs comes from
// one process snapshot for the whole file. A missing or damaged archive
// changes nothing and gives false: start-up turns that into the fatal stop,
// the load command into an error box.
bool LoadCatalogue(Catalogue& catalogue, EntryRows& rows, ArchiveFile& file, ProcessControl& processes,
                   const KeyTextStyle& style);
// The same, each row written once already numbered and decorated as `display`
// says: the text that adding the parts one switch after another would give,
// for a quarter of the list-box work on a large catalogue.
bool LoadCatalogue(Catalogue& catalogue, EntryRows& rows, ArchiveFile& file, ProcessControl& processes,
                   const ListDisplay& display);

// Writes the whole catalogue. On failure the old archive stays as it was and
// false comes back.
bool SaveCatalogue(const Catalogue& catalogue, ArchiveFile& file);

// Writes the catalogue and clears ListChanged when the write worked; a failed
// write keeps it set, so that the next save (at the latest the exit's) tries again.
bool StoreCatalogue(Catalogue& catalogue, ArchiveFile& file);
// StoreCatalogue when ListChanged is set; true when nothing is left unsaved.
bool SaveIfChanged(Catalogue& catalogue, ArchiveFile& file);

}  // namespace vantor
