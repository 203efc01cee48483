#include "game/extension_block.h"

#include <algorithm>
#include <utility>

#include "game/archive.h"

namespace envoy {
namespace {

constexpr std::string_view kMagic = "ENVX";
constexpr std::size_t kTagLength = 4;

std::uint32_t Fnv1a(std::span<const std::uint8_t> bytes) {
    std::uint32_t hash = 2166136261u;
    for (const auto b : bytes) {
        hash = (hash ^ b) * 16777619u;
    }
    return hash;
}

bool IsTag(std::string_view tag) {
    return tag.size() == kTagLength &&
           std::ranges::all_of(tag, [](char c) { return c > ' ' && c < 127; });
}

}  // namespace

const std::vector<std::uint8_t>* ExtensionBlock::Find(std::string_view tag) const {
    const auto it = std::ranges::find(m_sections, tag, &ExtensionSection::tag);
    return it == m_sections.end() ? nullptr : &it->bytes;
}

void ExtensionBlock::Set(std::string_view tag, std::vector<std::uint8_t> bytes) {
    const auto it = std::ranges::find(m_sections, tag, &ExtensionSection::tag);
    if (it != m_sections.end()) {
        it->bytes = std::move(bytes);
    } else {
        m_sections.push_back({std::string(tag), std::move(bytes)});
    }
}

void ExtensionBlock::Remove(std::string_view tag) {
    std::erase_if(m_sections, [&](const ExtensionSection& s) { return s.tag == tag; });
}

std::vector<std::uint8_t> WriteExtensionBlock(const ExtensionBlock& block) {
    if (block.Empty()) {
        return {};
    }
    ArchiveWriter payload;
    for (const auto& section : block.Sections()) {
        payload.Raw({reinterpret_cast<const std::uint8_t*>(section.tag.data()), kTagLength});
        payload.Int(static_cast<int32>(section.bytes.size()));
        payload.Raw(section.bytes);
    }
    ArchiveWriter out;
    out.Raw({reinterpret_cast<const std::uint8_t*>(kMagic.data()), kMagic.size()});
    out.Int(kExtensionBlockVersion);
    out.Int(static_cast<int32>(payload.View().size()));
    out.Raw(payload.View());
    out.Int(static_cast<int32>(Fnv1a(payload.View())));
    return std::move(out).Bytes();
}

ExtensionStatus ReadExtensionBlock(std::span<const std::uint8_t> trailing, ExtensionBlock& out) {
    out = {};
    if (trailing.empty()) {
        return ExtensionStatus::Absent;
    }
    ArchiveReader reader(trailing);
    const auto magic = reader.Raw(kMagic.size());
    if (!magic ||
        std::string_view(reinterpret_cast<const char*>(magic->data()), magic->size()) != kMagic) {
        return ExtensionStatus::Damaged;
    }
    const auto version = reader.Int();
    const auto length = reader.Int();
    if (!reader.Ok() || version != kExtensionBlockVersion || length < 0) {
        return ExtensionStatus::Damaged;
    }
    const auto payload = reader.Raw(static_cast<std::size_t>(length));
    const auto checksum = static_cast<std::uint32_t>(reader.Int());
    // Bytes after the block mean it is not what this program wrote.
    if (!payload || !reader.Ok() || reader.Position() != trailing.size() ||
        checksum != Fnv1a(*payload)) {
        return ExtensionStatus::Damaged;
    }
    ArchiveReader sections(*payload);
    ExtensionBlock block;
    while (sections.Position() < payload->size()) {
        const auto tag = sections.Raw(kTagLength);
        const auto size = sections.Int();
        if (!tag || !sections.Ok() || size < 0) {
            return ExtensionStatus::Damaged;
        }
        const auto bytes = sections.Raw(static_cast<std::size_t>(size));
        const std::string tagText(tag->begin(), tag->end());
        if (!bytes || !IsTag(tagText) || block.Find(tagText)) {
            return ExtensionStatus::Damaged;
        }
        block.Set(tagText, {bytes->begin(), bytes->end()});
    }
    out = std::move(block);
    return ExtensionStatus::Read;
}

}  // namespace envoy
