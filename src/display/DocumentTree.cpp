#include "display/DocumentTree.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quorrel {

class DocumentTree::Parser {
 public:
  Parser(DocumentTree& tree, std::string_view text, int maxDepth) : tree_(tree), text_(text), maxDepth_(maxDepth) {}

  bool parseAll() {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    if (!value(0)) return false;
    skipSpace();
    // As in parseJson, a zero byte ends the text.
    return at_ == text_.size() || text_[at_] == '\0';
  }

 private:
  bool value(int depth) {
    skipSpace();
    if (at_ == text_.size()) return false;
    const std::size_t start = at_;
    const std::uint32_t index = static_cast<std::uint32_t>(tree_.nodes_.size());
    tree_.nodes_.emplace_back();
    bool read = false;
    switch (text_[at_]) {
      case '{': read = depth < maxDepth_ && container(index, depth, '}', true); break;
      case '[': read = depth < maxDepth_ && container(index, depth, ']', false); break;
      case '"':
        tree_.nodes_[index].kind = Kind::Text;
        read = string(tree_.nodes_[index].text);
        break;
      case 't':
        read = word("true", Kind::Flag, index);
        tree_.nodes_[index].flag = true;
        break;
      case 'f': read = word("false", Kind::Flag, index); break;
      case 'n': read = word("null", Kind::Null, index); break;
      default: read = number(tree_.nodes_[index]);
    }
    tree_.nodes_[index].raw = text_.substr(start, at_ - start);
    return read;
  }

  bool container(std::uint32_t index, int depth, char close, bool keyed) {
    ++at_;
    const std::size_t mark = scratch_.size();
    skipSpace();
    if (at_ < text_.size() && text_[at_] == close) {
      ++at_;
    } else {
      for (;;) {
        Link link{{}, 0};
        if (keyed) {
          skipSpace();
          if (at_ == text_.size() || text_[at_] != '"' || !string(link.key)) return false;
          skipSpace();
          if (at_ == text_.size() || text_[at_++] != ':') return false;
        }
        link.node = static_cast<std::uint32_t>(tree_.nodes_.size());
        if (!value(depth + 1)) return false;
        scratch_.push_back(link);
        skipSpace();
        if (at_ == text_.size()) return false;
        const char next = text_[at_++];
        if (next == close) break;
        if (next != ',') return false;
      }
    }
    const auto begin = scratch_.begin() + static_cast<std::ptrdiff_t>(mark);
    auto end = scratch_.end();
    const auto before = [](const Link& a, const Link& b) { return a.key < b.key; };
    // Sorted, and of a key that stands twice only the last. Documents that we write have their keys in order already.
    if (keyed && std::adjacent_find(begin, end, [](const Link& a, const Link& b) { return !(a.key < b.key); }) != end) {
      std::stable_sort(begin, end, before);
      auto kept = begin;
      for (auto link = begin; link != end; ++link) {
        if (link + 1 == end || (link + 1)->key != link->key) *kept++ = *link;
      }
      end = kept;
    }
    Node& node = tree_.nodes_[index];
    node.kind = keyed ? Kind::Map : Kind::List;
    node.first = static_cast<std::uint32_t>(tree_.links_.size());
    tree_.links_.insert(tree_.links_.end(), begin, end);
    node.count = static_cast<std::uint32_t>(tree_.links_.size() - node.first);
    scratch_.resize(mark);
    return true;
  }

  bool word(std::string_view word, Kind kind, std::uint32_t index) {
    tree_.nodes_[index].kind = kind;
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  bool digits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > start;
  }

  bool number(Node& node) {
    const std::size_t start = at_;
    if (text_[at_] == '-') ++at_;
    if (at_ < text_.size() && text_[at_] == '0') {
      ++at_;
    } else if (!digits()) {
      return false;
    }
    bool integral = true;
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      integral = false;
      if (!digits()) return false;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      integral = false;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (!digits()) return false;
    }
    node.kind = Kind::Number;
    const char* first = text_.data() + start;
    const auto [end, error] = std::from_chars(first, text_.data() + at_, node.number);
    // Out of range: as strtod has it, infinite, which is refused, or nearly nothing.
    if (error == std::errc::result_out_of_range) node.number = std::strtod(std::string(first, end).c_str(), nullptr);
    // A whole number is read as one, so that "-0" is 0.
    if (integral && node.number == 0) node.number = 0;
    return std::isfinite(node.number);
  }

  static int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  bool codeUnit(std::uint32_t& unit) {
    if (text_.size() - at_ < 4) return false;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = hex(text_[at_++]);
      if (digit < 0) return false;
      unit = unit << 4 | static_cast<std::uint32_t>(digit);
    }
    return true;
  }

  static void append(std::string& out, std::uint32_t point) {
    if (point < 0x80) {
      out += static_cast<char>(point);
    } else if (point < 0x800) {
      out += static_cast<char>(0xC0 | point >> 6);
      out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
      out += static_cast<char>(0xE0 | point >> 12);
      out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | point >> 18);
      out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (point & 0x3F));
    }
  }

  bool escape(std::string& out) {
    if (at_ == text_.size()) return false;
    switch (const char c = text_[at_++]) {
      case '"':
      case '\\':
      case '/': out += c; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': {
        std::uint32_t point = 0, low = 0;
        if (!codeUnit(point) || (point >= 0xDC00 && point <= 0xDFFF)) return false;
        if (point >= 0xD800 && point <= 0xDBFF) {
          if (text_.substr(at_, 2) != "\\u") return false;
          at_ += 2;
          if (!codeUnit(low) || low < 0xDC00 || low > 0xDFFF) return false;
          point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        }
        append(out, point);
        return true;
      }
      default: return false;
    }
  }

  // The length of a well-formed UTF-8 sequence that starts at the lead byte, or 0.
  std::size_t sequence() const {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text_[at_ + i]); };
    const auto within = [&](std::size_t i, unsigned char low, unsigned char high) {
      return at_ + i < text_.size() && byte(i) >= low && byte(i) <= high;
    };
    const unsigned char lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF) return within(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
      const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
      return within(1, low, high) && within(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
      const unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
      return within(1, low, high) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
  }

  // From the opening quote. The text is a view of the document unless it holds escapes.
  bool string(std::string_view& result) {
    const std::size_t start = ++at_;
    std::string* out = nullptr;
    std::size_t copied = start;
    while (at_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        if (out) {
          out->append(text_, copied, at_ - copied);
          result = *out;
        } else {
          result = text_.substr(start, at_ - start);
        }
        ++at_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        if (!out) out = &tree_.unescaped_.emplace_back();
        out->append(text_, copied, at_ - copied);
        ++at_;
        if (!escape(*out)) return false;
        copied = at_;
      } else if (c < 0x80) {
        ++at_;
      } else {
        const std::size_t length = sequence();
        if (length == 0) return false;
        at_ += length;
      }
    }
    return false;
  }

  void skipSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
      ++at_;
    }
  }

  DocumentTree& tree_;
  std::string_view text_;
  int maxDepth_;
  std::size_t at_ = 0;
  std::vector<Link> scratch_;
};

std::optional<DocumentTree> DocumentTree::parse(std::string_view text, std::size_t maxBytes, int maxDepth) {
  if (text.size() > maxBytes) return std::nullopt;
  DocumentTree tree;
  tree.nodes_.reserve(text.size() / 16);
  tree.links_.reserve(text.size() / 16);
  if (!Parser(tree, text, maxDepth).parseAll()) return std::nullopt;
  return tree;
}

}  // namespace quorrel
