/*
 * Reads a zip held in memory. zipEntries finds the end record, walks the directory it points to
 * and checks each entry's header and range, without unpacking anything. unpack then inflates or
 * copies one entry and compares its size and checksum, and unzip does so for all of them. What
 * does not hold up is thrown as a LoadError.
 */
#include "display/ZipReader.h"

#include <zlib.h>

#include <limits>

#include "display/LvxFile.h"

namespace quorrel {
namespace {

constexpr std::size_t kMaxEntries = 20'000;

constexpr std::uint32_t kEndSignature = 0x06054b50, kDirectorySignature = 0x02014b50, kLocalSignature = 0x04034b50;
constexpr std::size_t kEndSize = 22, kDirectorySize = 46, kLocalSize = 30, kMaxComment = 0xffff;
constexpr std::uint16_t kEncrypted = 1;
constexpr std::uint16_t kStored = 0, kDeflated = 8;

[[noreturn]] void notAZip() {
  throw LoadError("the file is cut short or not a zip");
}

// The offset is tested first, so the subtraction cannot wrap, as offset + size might.
bool within(std::string_view bytes, std::size_t offset, std::size_t size) {
  return offset <= bytes.size() && bytes.size() - offset >= size;
}

// Little-endian fields of a record, which must lie within the bytes.
class Record {
 public:
  // The range is checked here once; u16 and u32 then read unchecked, so their offsets must stay
  // below `size`.
  Record(std::string_view bytes, std::size_t offset, std::size_t size) : bytes_(bytes), offset_(offset) {
    if (!within(bytes, offset, size)) notAZip();
  }
  std::uint16_t u16(std::size_t at) const { return static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8); }
  std::uint32_t u32(std::size_t at) const { return u16(at) | static_cast<std::uint32_t>(u16(at + 2)) << 16; }

 private:
  // Through unsigned char, as a plain char of 0x80 or more may be negative and would set all the
  // higher bits.
  std::uint32_t byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[offset_ + at]); }

  std::string_view bytes_;
  std::size_t offset_;
};

// The end record, searched for from the end over the longest comment that it may have.
std::size_t findEnd(std::string_view bytes) {
  if (bytes.size() < kEndSize) notAZip();
  const std::size_t last = bytes.size() - kEndSize;
  const std::size_t first = last > kMaxComment ? last - kMaxComment : 0;
  // The decrement comes after the comparison, so `first` itself is tried and the loop ends without
  // wrapping even when it is 0.
  for (std::size_t at = last + 1; at-- > first;) {
    const Record end(bytes, at, kEndSize);
    // The comment must end exactly where the bytes do, which passes over most chance signatures
    // inside a comment.
    if (end.u32(0) == kEndSignature && at + kEndSize + end.u16(20) == bytes.size()) return at;
  }
  notAZip();
}

std::uint32_t checksumOf(std::string_view bytes) {
  uLong checksum = crc32_z(0, nullptr, 0);
  return static_cast<std::uint32_t>(
      crc32_z(checksum, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<z_size_t>(bytes.size())));
}

bool inflateInto(std::string_view packed, std::string& out) {
  z_stream stream{};
  // Negative window bits mean raw deflate data, as a zip holds it, without zlib's own header and
  // checksum.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&stream, Z_FINISH);
  // Data that unpacks to more than `out` holds does not reach the end of the stream, and data that
  // unpacks to less fails the count.
  const bool whole = result == Z_STREAM_END && stream.total_out == out.size();
  inflateEnd(&stream);
  return whole;
}

// Whether it unpacks to just its size and checksum.
bool unpackInto(const ZipEntry& entry, std::string& bytes) {
  bytes = entry.deflated ? std::string(entry.size, '\0') : std::string(entry.packed);
  const bool whole = entry.deflated ? inflateInto(entry.packed, bytes) : bytes.size() == entry.size;
  return whole && checksumOf(bytes) == entry.checksum;
}

}  // namespace

// The entries' packed data are views into `bytes`, which must outlive them. `maxBytes` bounds the
// unpacked sizes of all entries together.
std::map<std::string, ZipEntry, std::less<>> zipEntries(std::string_view bytes, std::size_t maxBytes) {
  // Nothing at all is a zip of nothing.
  if (bytes.empty()) return {};
  // Offsets and sizes in the records have 32 bits, and this also keeps the lengths given to zlib
  // within its uInt.
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) notAZip();
  const std::size_t endAt = findEnd(bytes);
  const Record end(bytes, endAt, kEndSize);
  const std::size_t count = end.u16(10), directorySize = end.u32(12), directoryAt = end.u32(16);
  // One disk only, and no larger form of the records.
  if (end.u16(4) != 0 || end.u16(6) != 0 || end.u16(8) != count || directoryAt > endAt ||
      endAt - directoryAt < directorySize) {
    notAZip();
  }
  if (count > kMaxEntries) throw LoadError("the file has too many entries");
  std::map<std::string, ZipEntry, std::less<>> entries;
  // The view starts at 0, not at the directory, so that offsets keep their meaning in the whole
  // file, and it stops where the directory does.
  const std::string_view directory = bytes.substr(0, directoryAt + directorySize);
  std::size_t at = directoryAt;
  for (std::size_t index = 0; index < count; ++index) {
    const Record record(directory, at, kDirectorySize);
    // The name, the extra field and the comment follow the fixed part: a name of 9 bytes and
    // nothing else makes 46 + 9 = 55.
    const std::size_t size = kDirectorySize + record.u16(28) + record.u16(30) + record.u16(32);
    if (record.u32(0) != kDirectorySignature || !within(directory, at, size)) throw LoadError("an entry is damaged");
    const std::string name(directory.substr(at + kDirectorySize, record.u16(28)));
    at += size;

    const std::uint16_t flags = record.u16(8), method = record.u16(10);
    ZipEntry entry{.deflated = method == kDeflated, .size = record.u32(24), .checksum = record.u32(16)};
    const std::size_t packedSize = record.u32(20), localAt = record.u32(42);
    const auto damaged = [&] { return LoadError("the entry '" + name + "' is damaged"); };
    if (flags & kEncrypted || (method != kStored && method != kDeflated) ||
        (!entry.deflated && packedSize != entry.size)) {
      throw damaged();
    }
    if (entry.size > maxBytes) throw LoadError("the file unpacks to too much");
    // What is left shrinks with each entry: of 100 bytes, one of 60 leaves 40, and a next one of
    // 50 is refused. The declared sizes can be counted on here because unpacking fails if the data
    // differs from them.
    maxBytes -= entry.size;

    // The data follows the entry's own header, before the directory.
    const std::string_view data = bytes.substr(0, directoryAt);
    if (!within(data, localAt, kLocalSize)) throw damaged();
    const Record local(data, localAt, kLocalSize);
    if (local.u32(0) != kLocalSignature) throw damaged();
    // The lengths are read from this header, not the directory's, as the extra fields of the two
    // may differ.
    const std::size_t dataAt = localAt + kLocalSize + local.u16(26) + local.u16(28);
    if (dataAt > data.size() || data.size() - dataAt < packedSize) throw damaged();
    entry.packed = data.substr(dataAt, packedSize);
    if (!entries.emplace(name, entry).second) throw LoadError("the entry '" + name + "' stands twice");
  }
  return entries;
}

// Damage to the data itself shows only here, since zipEntries does not look at the checksum.
std::string unpack(const std::string& name, const ZipEntry& entry) {
  std::string bytes;
  if (!unpackInto(entry, bytes)) throw LoadError("the entry '" + name + "' is damaged");
  return bytes;
}

std::map<std::string, std::string> unzip(std::string_view bytes, std::size_t maxBytes) {
  std::map<std::string, std::string> files;
  for (const auto& [name, entry] : zipEntries(bytes, maxBytes)) {
    // Entries come in the order of their names, so each belongs at the end and the hint spares a
    // search.
    files.emplace_hint(files.end(), name, unpack(name, entry));
  }
  return files;
}

}  // namespace quorrel
