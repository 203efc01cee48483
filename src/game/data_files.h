#pragma once
// Where the files that ship with the program are found: the folder ENVOY_DATA_DIR names when it
// is set (tests, development), else beside the executable (a build tree) and in the data folder
// of the installation the executable belongs to (../share/envoy). Never the current directory:
// whatever folder the program is started from could plant a start position there.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace envoy {

inline constexpr const char* kStartPositionFile = "envoy._ps";
inline constexpr const char* kHelpFile = "envoyhlp.txt";
inline constexpr const char* kDataFolderVariable = "ENVOY_DATA_DIR";

class DataFiles {
public:
    DataFiles() = default;
    explicit DataFiles(std::vector<std::filesystem::path> folders)
        : m_folders(std::move(folders)) {}
    // The folders for a program started as `executable`; `dataFolder` is the value of
    // ENVOY_DATA_DIR, which replaces them when it is set and not empty.
    static DataFiles ForExecutable(const std::filesystem::path& executable,
                                   const char* dataFolder = std::getenv(kDataFolderVariable));
    // The folders for the running program, whose command-line name is `argv0`. The system's
    // record of the executable comes first: a program started through PATH is named without
    // its folder, which is not the current directory.
    static DataFiles ForRunningProgram(const char* argv0);
    std::optional<std::filesystem::path> Find(const std::string& name) const;

private:
    std::vector<std::filesystem::path> m_folders;
};

}  // namespace envoy
