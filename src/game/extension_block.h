#pragma once
// STAND-IN until the shared block lands on main: the API only, kept in memory.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <algorithm>

namespace envoy {
struct ExtensionSection { std::string tag; std::vector<std::uint8_t> bytes; };
class ExtensionBlock {
public:
    const std::vector<std::uint8_t>* Find(std::string_view tag) const {
        for (const auto& s : m_sections) if (s.tag == tag) return &s.bytes;
        return nullptr;
    }
    void Set(std::string_view tag, std::vector<std::uint8_t> bytes) {
        for (auto& s : m_sections) if (s.tag == tag) { s.bytes = std::move(bytes); return; }
        m_sections.push_back({std::string(tag), std::move(bytes)});
    }
    void Remove(std::string_view tag) {
        std::erase_if(m_sections, [&](const ExtensionSection& s) { return s.tag == tag; });
    }
    bool Empty() const { return m_sections.empty(); }
    const std::vector<ExtensionSection>& Sections() const { return m_sections; }
private:
    std::vector<ExtensionSection> m_sections;
};
}  // namespace envoy
