/*
 * Builds the ordered list of folders to search for data that ships with the program. It finds a
 * named file in the first folder that holds a regular file of that name.
 */
#include "game/data_files.h"

#include <algorithm>
#include <system_error>

namespace envoy {

DataFiles DataFiles::ForExecutable(const std::filesystem::path& executable,
                                   const char* dataFolder) {
    std::error_code ec;
    // Made absolute at once: the folders must not follow a later change of directory.
    if (dataFolder != nullptr && *dataFolder != '\0') {
        return DataFiles({std::filesystem::absolute(dataFolder, ec)});
    }
    auto folder = std::filesystem::absolute(executable, ec).parent_path();
    // There are two candidates in this order: beside the executable, then the installation's
    // share/envoy folder. A file in the first hides one in the second.
    return DataFiles({folder, folder / ".." / "share" / "envoy"});
}

DataFiles DataFiles::ForRunningProgram(const char* argv0) {
    std::error_code ec;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When /proc/self/exe cannot be read, the command-line name is used instead.
    return ForExecutable(ec ? std::filesystem::path(argv0) : executable);
}

std::optional<std::filesystem::path> DataFiles::Find(const std::string& name) const {
    std::error_code ec;
    const auto found = std::ranges::find_if(m_folders, [&](const std::filesystem::path& folder) {
        return std::filesystem::is_regular_file(folder / name, ec);
    });
    if (found == m_folders.end()) {
        return std::nullopt;
    }
    return *found / name;
}

}  // namespace envoy
