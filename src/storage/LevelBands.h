// The levels' saved games, kept in eleven files that each hold a band of levels.
// A band with an unfinished level also rides in the ProgressRecord, and so reaches the cloud. That copy wins at launch.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Storage.h"
#include "storage/LevelSaveRecord.h"
#include "storage/ProgressRecord.h"

namespace quorrel {

class LevelBands {
 public:
  LevelBands(Storage& storage, ProgressRecord& record);
  LevelBands(const LevelBands&) = delete;
  LevelBands& operator=(const LevelBands&) = delete;

  // Reads or creates the files, before the ProgressRecord is loaded.
  void open();

  // The band's own entry, so that changes to it are changes to the band; a new empty record if there is none.
  LevelSaveRecord slot(int level) const;
  // Makes `saved` the band's entry and writes the band. Does nothing without a record or a band.
  void storeData1(int level, LevelSaveRecord saved);

 private:
  struct Band {
    int first, last;
    std::string name;  // such as "1to50"
    std::string recordKey;
    std::map<std::string, LevelSaveRecord> entries;

    std::string fileName() const { return "File" + name + ".conf"; }
    bool covers(int level) const { return level >= first && level <= last; }
    void read(const Json& object);
    Json toJson() const;
  };

  void takeRecordCopies();
  void carryInRecord(const Band& band);

  Storage& storage_;
  ProgressRecord& record_;
  std::vector<Band> bands_;
};

}  // namespace quorrel
