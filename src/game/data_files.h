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
    std::optional<std::filesystem::path> Find(const std::string& name) const;

private:
    std::vector<std::filesystem::path> m_folders;
};

}  // namespace envoy
