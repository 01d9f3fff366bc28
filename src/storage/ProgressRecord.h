// The one record of settings and progress, and the main storage file that holds it.
//
// It is the only copy of what it holds: read a key when it is needed, since a cloud restore can replace them all.
// Reading never fails. A key that is absent or of another type gives its launch default, or else false, 0 or empty.
// Setting changes memory; MainStorage() writes the file.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Storage.h"

namespace quorrel {

class ProgressRecord {
 public:
  using Key = const std::string&;

  explicit ProgressRecord(Storage& storage);
  ~ProgressRecord();

  // Whether a stored or downloaded record counts, which it does when it holds the coin balance.
  static bool valid(const Json& record);

  // Reads the file, once a launch. Nothing is written before this.
  void load();
  void MainStorage();
  // Takes another valid record for this one, without writing the file. A key that it lacks keeps its present value,
  // and is stored with it, except the switches that an absent key turns off and the lists that older keys rebuild.
  void replace(const Json& record);
  // Called after load() has found a valid record, and after replace().
  void onRestore(std::function<void()> listener);
  // The whole record, as it is written and uploaded.
  Json toJson() const;

  // Whether the record itself has a value there, a default aside.
  bool has(Key key) const;
  bool flag(Key key) const;
  int integer(Key key, int fallback = 0) const;
  double number(Key key) const;
  std::string text(Key key) const;
  // Whatever is there, or null.
  const Json& value(Key key) const;

  void setFlag(Key key, bool value);
  void setInteger(Key key, int value);
  void setNumber(Key key, double value);
  void setText(Key key, std::string value);
  void setValue(Key key, Json value);

  // Lists. Entries of another type are passed over.
  std::vector<int> integers(Key key) const;
  void setIntegers(Key key, const std::vector<int>& values);
  bool lists(Key key, int entry) const;
  bool lists(Key key, const std::string& entry) const;
  void append(Key key, int entry);
  void append(Key key, const std::string& entry);

  // Tables by level number. A missing cell reads 0, and setting one makes the table long enough.
  int cell(Key key, int row) const;
  int cell(Key key, int row, int column) const;
  void setCell(Key key, int row, int value);
  void setCell(Key key, int row, int column, int value);

  bool completed(int level) const;
  void markCompleted(int level);
  // Always a level number.
  int lastEntryLevel() const;

  // From now until a restore brings that key, the key is written as whatever `source` gives at that moment.
  void follow(Key key, std::function<Json()> source);
  bool follows(Key key) const { return followed_.contains(key); }

 private:
  const Json& find(Key key, bool (*suits)(const Json&)) const;
  Json& edit(Key key, Json empty);
  void restore(Json record);

  Storage& storage_;
  std::unique_ptr<Json> keys_;
  std::unique_ptr<Json> defaults_;   // read but not written
  std::unique_ptr<Json> unapplied_;  // written but not read: the keys of a stored record that did not count
  std::map<std::string, std::function<Json()>> followed_;
  std::vector<std::function<void()>> listeners_;
  bool loaded_ = false;
  std::string written_;  // what the file was last given
};

}  // namespace quorrel
