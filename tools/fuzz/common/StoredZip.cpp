/*
 * Lays out a zip byte by byte in two strings: the local entries, and the directory records that
 * point back at them by offset. add() extends both. with() copies the first, appends one more
 * entry, then writes the directory and the end record, leaving the object as it was, so that it
 * can be called again for the next input.
 */
#include "fuzz/common/StoredZip.h"

#include <zlib.h>

#include <cstdint>

namespace quorrel {
namespace {

void put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xff);
  out += static_cast<char>(value >> 8 & 0xff);
}

// Low half first, and low byte first within it: 0x04034b50 goes out as 50 4b 03 04.
void put32(std::string& out, std::uint32_t value) {
  put16(out, value & 0xffff);
  put16(out, value >> 16);
}

// Only views of the name and the bytes, which must outlive the entry.
struct Entry {
  std::string_view name, bytes;
  std::uint32_t checksum, localAt;
};

Entry entryOf(std::string_view name, std::string_view bytes, std::size_t localAt) {
  const auto checksum = crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  return {name, bytes, static_cast<std::uint32_t>(checksum), static_cast<std::uint32_t>(localAt)};
}

// What the local header and the directory record share: version 2.0, no flags, stored, no time, checksum and sizes.
void putCommon(std::string& out, const Entry& entry) {
  put16(out, 20);
  put16(out, 0);
  put16(out, 0);
  put32(out, 0);
  put32(out, entry.checksum);
  put32(out, static_cast<std::uint32_t>(entry.bytes.size()));
  put32(out, static_cast<std::uint32_t>(entry.bytes.size()));
  put16(out, static_cast<std::uint32_t>(entry.name.size()));
  // The length of the extra field, which no entry has.
  put16(out, 0);
}

void putLocal(std::string& out, const Entry& entry) {
  put32(out, 0x04034b50);
  putCommon(out, entry);
  out += entry.name;
  out += entry.bytes;
}

void putDirectory(std::string& out, const Entry& entry) {
  put32(out, 0x02014b50);
  // The version that made the entry, which the directory record alone holds, ahead of the shared
  // fields.
  put16(out, 20);
  putCommon(out, entry);
  for (int field = 0; field < 3; ++field) put16(out, 0);  // comment, disk, inner attributes
  put32(out, 0);                                          // outer attributes
  put32(out, entry.localAt);
  out += entry.name;
}

}  // namespace

void StoredZip::add(std::string_view name, std::string_view bytes) {
  // The offset is the length of `data_` before this entry is appended, so it is taken first. A
  // local header is 30 bytes: after a first entry named "a" with 3 bytes, the second starts at 34.
  const Entry entry = entryOf(name, bytes, data_.size());
  putLocal(data_, entry);
  putDirectory(directory_, entry);
  ++count_;
}

std::string StoredZip::with(std::string_view name, std::string_view bytes) const {
  std::string zip = data_;
  const Entry entry = entryOf(name, bytes, zip.size());
  putLocal(zip, entry);
  const std::size_t directoryAt = zip.size();
  zip += directory_;
  putDirectory(zip, entry);
  const std::size_t directorySize = zip.size() - directoryAt;
  put32(zip, 0x06054b50);
  put32(zip, 0);  // one disk
  // Entries on this disk, then entries in all; `count_` leaves out the one added here.
  put16(zip, count_ + 1);
  put16(zip, count_ + 1);
  put32(zip, static_cast<std::uint32_t>(directorySize));
  put32(zip, static_cast<std::uint32_t>(directoryAt));
  put16(zip, 0);  // no comment
  return zip;
}

}  // namespace quorrel
