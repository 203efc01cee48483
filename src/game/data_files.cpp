#include "game/data_files.h"

#include <system_error>

namespace envoy {

DataFiles DataFiles::ForExecutable(const std::filesystem::path& executable) {
    std::error_code ec;
    auto folder = std::filesystem::absolute(executable, ec).parent_path();
    return DataFiles({folder, folder / ".." / "share" / "envoy"});
}

DataFiles DataFiles::ForRunningProgram(const char* argv0) {
    std::error_code ec;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ForExecutable(ec ? std::filesystem::path(argv0) : executable);
}

std::optional<std::filesystem::path> DataFiles::Find(const std::string& name) const {
    std::error_code ec;
    if (std::filesystem::is_regular_file(name, ec)) {
        return std::filesystem::path(name);
    }
    for (const auto& folder : m_folders) {
        auto candidate = folder / name;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace envoy
