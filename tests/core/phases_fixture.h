#pragma once
// A view on an emptied board with helpers that lay out what an adjudicated season leaves
// pending: retreat records, build and disband lists, counts and order lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "fakes/fixtures.h"

namespace envoy::testing {

struct PhaseBoard {
    ViewFixture f;
    CEnvoyView& v = f.view;
    FakePlatform& ui = f.platform;

    PhaseBoard() { f.ClearBoard(); }

    int P(const char* abbrev) const { return f.P(abbrev); }
    ProvinceRecord& Prov(const char* abbrev) { return v.m_provinces[P(abbrev)]; }
    PowerRecord& Power(char initial) { return v.m_powers[PowerOfInitial(initial)]; }

    void SetCounts(char power, int centres, int units) {
        Power(power).scCount = centres;
        Power(power).unitCount = units;
    }
    void Own(char power, const char* abbrev) { Prov(abbrev).scOwner = PowerOfInitial(power); }

    // A dislodged unit; it is still counted in its power's units, as the report leaves it.
    void AddRetreat(char power, int type, const char* from,
                    std::initializer_list<const char*> options) {
        auto& r = v.m_retreats[++v.m_retreatCount];
        r = {};
        r.owner = PowerOfInitial(power);
        r.unitType = type;
        r.province = P(from);
        for (const char* option : options) {
            r.options[r.optionCount++] = P(option);
        }
    }
    void SetBuilds(std::initializer_list<char> powers) {
        v.m_buildCount = 0;
        for (char p : powers) {
            v.m_buildList[++v.m_buildCount] = PowerOfInitial(p);
        }
    }
    void SetDisbands(std::initializer_list<char> powers) {
        v.m_disbandCount = 0;
        for (char p : powers) {
            v.m_disbandList[++v.m_disbandCount] = PowerOfInitial(p);
        }
    }
    std::vector<int> Builds() const {
        return {v.m_buildList.begin() + 1, v.m_buildList.begin() + 1 + v.m_buildCount};
    }
    std::vector<int> Disbands() const {
        return {v.m_disbandList.begin() + 1, v.m_disbandList.begin() + 1 + v.m_disbandCount};
    }
    void AddOrderLine(const std::string& text, int result) {
        ++v.m_orderLineCount;
        v.m_orderLines[v.m_orderLineCount] = text;
        v.m_orderResults[v.m_orderLineCount] = result;
    }
    std::vector<int> Neighbours(int province) const {
        const auto& r = v.m_provinces[province];
        return {r.adj.begin(), r.adj.begin() + r.adjCount};
    }

    // Answers the current prompt with a click on a province, as the Enter command passes it on.
    void Answer(const char* abbrev) {
        v.m_entryText += abbrev;
        if (v.m_mode == EntryMode::kGetRetreat) {
            v.EnterRetreat();
        } else if (v.m_mode == EntryMode::kGetBuild) {
            v.EnterBuild();
        } else if (v.m_mode == EntryMode::kGetDisband) {
            v.EnterDisband();
        } else {
            ADD_FAILURE() << "no prompt in mode " << v.m_mode;
        }
    }
};

class PhasesTest : public ::testing::Test, public PhaseBoard {};

// A file in the temporary folder, removed when the test ends.
struct TempGameFile {
    std::filesystem::path path;
    explicit TempGameFile(const std::string& name)
        : path(std::filesystem::temp_directory_path() /
               (name + "_" + std::to_string(std::random_device{}()) + ".stc")) {}
    ~TempGameFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

}  // namespace envoy::testing
