#pragma once
// Where the files that ship beside the program are found: the current directory first, then
// the given folders (beside the executable, the installed data folder).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace envoy {

inline constexpr const char* kStartPositionFile = "envoy._ps";
inline constexpr const char* kHelpFile = "envoyhlp.txt";

class DataFiles {
public:
    DataFiles() = default;
    explicit DataFiles(std::vector<std::filesystem::path> folders) : m_folders(std::move(folders)) {}
    // The folders for a program started as `executable`: its own folder and the data folder
    // of an installation beside it (../share/envoy).
    static DataFiles ForExecutable(const std::filesystem::path& executable);
    // The folders for the running program, whose command-line name is `argv0`. The system's
    // record of the executable comes first: a program started through PATH is named without
    // its folder, which is not the current directory.
    static DataFiles ForRunningProgram(const char* argv0);
    std::optional<std::filesystem::path> Find(const std::string& name) const;

private:
    std::vector<std::filesystem::path> m_folders;
};

}  // namespace envoy
