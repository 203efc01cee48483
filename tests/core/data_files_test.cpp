// Where the start position and the help text are found: the folder ENVOY_DATA_DIR names, else
// beside the program (a build tree) or in the data folder of its installation; never in the
// folder the program is started from, where anyone could plant a position.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "game/data_files.h"

namespace envoy {
namespace {

namespace fs = std::filesystem;

class DataFilesLookup : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() /
                 (std::string("envoy-data-files-") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    void TearDown() override {
        fs::current_path(m_startFolder);
        fs::remove_all(m_root);
    }

    // Puts both data files into the folder (relative to the test's root) and returns it.
    fs::path Plant(const fs::path& folder) {
        fs::create_directories(m_root / folder);
        for (const char* name : {kStartPositionFile, kHelpFile}) {
            std::ofstream(m_root / folder / name) << folder.string();
        }
        return m_root / folder;
    }
    // The executable of a program, at a path relative to the test's root.
    fs::path Program(const fs::path& path) {
        fs::create_directories(m_root / path.parent_path());
        std::ofstream(m_root / path) << "program";
        return m_root / path;
    }
    // The folder a data file was found in, relative to the root; none when it was not found.
    std::optional<fs::path> FoundIn(const DataFiles& files, const char* name) const {
        const auto found = files.Find(name);
        if (!found) {
            return std::nullopt;
        }
        return fs::relative(fs::weakly_canonical(found->parent_path()), fs::canonical(m_root));
    }

    fs::path m_root;
    fs::path m_startFolder = fs::current_path();
};

TEST_F(DataFilesLookup, BesideTheProgramOrInItsInstallation) {
    struct Case {
        const char* layout;
        const char* executable;
        const char* dataFolder;
    };
    for (const Case& c :
         {Case{"build tree", "build/bin/envoy", "build/bin"},
          Case{"package", "usr/games/envoy", "usr/share/envoy"},
          Case{"per-user install", "home/.local/bin/envoy", "home/.local/share/envoy"}}) {
        Plant(c.dataFolder);
        const auto files = DataFiles::ForExecutable(Program(c.executable), nullptr);
        for (const char* name : {kStartPositionFile, kHelpFile}) {
            EXPECT_EQ(FoundIn(files, name), fs::path(c.dataFolder)) << c.layout << ": " << name;
        }
    }
}

// A folder that holds the data files is no source of them for a program started there.
TEST_F(DataFilesLookup, NeverTheFolderTheProgramStartsIn) {
    fs::current_path(Plant("work"));
    const auto uninstalled = DataFiles::ForExecutable(Program("usr/games/envoy"), nullptr);
    EXPECT_EQ(FoundIn(uninstalled, kStartPositionFile), std::nullopt);
    EXPECT_EQ(FoundIn(uninstalled, kHelpFile), std::nullopt);

    Plant("usr/share/envoy");
    const auto installed = DataFiles::ForExecutable("../usr/games/envoy", nullptr);
    EXPECT_EQ(FoundIn(installed, kStartPositionFile), fs::path("usr/share/envoy"));
    EXPECT_EQ(FoundIn(installed, kHelpFile), fs::path("usr/share/envoy"));
}

// ENVOY_DATA_DIR replaces the other folders: a test that names an empty folder sees the files
// missing, whatever is installed.
TEST_F(DataFilesLookup, TheFolderOfTheVariableReplacesTheOthers) {
    Plant("usr/share/envoy");
    const fs::path executable = Program("usr/games/envoy");
    const auto development = Plant("src/data");
    EXPECT_EQ(FoundIn(DataFiles::ForExecutable(executable, development.c_str()), kHelpFile),
              fs::path("src/data"));
    fs::create_directories(m_root / "empty");
    const auto empty = (m_root / "empty").string();
    EXPECT_EQ(FoundIn(DataFiles::ForExecutable(executable, empty.c_str()), kStartPositionFile),
              std::nullopt);
    EXPECT_EQ(FoundIn(DataFiles::ForExecutable(executable, ""), kStartPositionFile),
              fs::path("usr/share/envoy"));
}

}  // namespace
}  // namespace envoy
