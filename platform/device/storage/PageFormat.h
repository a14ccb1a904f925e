// The few pieces of the store's file format that reading its pages without SQLite needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace device::page {

inline constexpr unsigned char kIndexInterior = 0x02, kTableInterior = 0x05, kIndexLeaf = 0x0a,
                               kTableLeaf = 0x0d;

// A number of `width` bytes at `at`, high byte first.
inline std::uint32_t Big(std::string_view bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

inline bool IsPageSize(std::uint32_t size) {
  return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

// The page size that a header states, where 1 stands for 65536.
inline std::uint32_t StatedPageSize(std::string_view header) {
  const std::uint32_t stated = Big(header, 16, 2);
  return stated == 1 ? 65536 : stated;
}

// A varint of the file format: up to nine bytes, high bits first. None when it runs past the end.
inline std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t& at) {
  std::uint64_t value = 0;
  for (int i = 0; i < 9; ++i) {
    if (at >= bytes.size()) return std::nullopt;
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    if (i == 8) return value << 8 | byte;
    value = value << 7 | (byte & 0x7f);
    if (!(byte & 0x80)) return value;
  }
  return std::nullopt;
}

// Whether the cells that a page's header names all lie within it, for a header of the given size.
inline bool HasSoundCells(std::string_view page, std::uint32_t header) {
  const auto size = static_cast<std::uint32_t>(page.size());
  const std::uint32_t cells = Big(page, 3, 2);
  if (cells == 0 || header + 2 * cells > size) return false;
  for (std::uint32_t cell = 0; cell < cells; ++cell) {
    const std::uint32_t at = Big(page, header + 2 * cell, 2);
    if (at < header + 2 * cells || at >= size) return false;
  }
  return true;
}

inline bool IsLeafType(unsigned char type) { return type == kTableLeaf || type == kIndexLeaf; }
inline bool IsTreeType(unsigned char type) {
  return type == kTableLeaf || type == kTableInterior || type == kIndexLeaf || type == kIndexInterior;
}
inline std::uint32_t HeaderSize(unsigned char type) { return IsLeafType(type) ? 8 : 12; }

// Whether the bytes read as a page of a tree: a known type, and cells that lie within it.
inline bool IsTreePage(std::string_view page) {
  const auto type = static_cast<unsigned char>(page[0]);
  return IsTreeType(type) && HasSoundCells(page, HeaderSize(type));
}

}  // namespace device::page
