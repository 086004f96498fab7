// The order inside each layer, as docs/architecture.md writes it: every include of a source of a layer is one
// its table allows. The layers and their folders are read from CMakeLists.txt, the tables from the document, so
// that a new folder, a new include or a new row is checked without editing this file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Backticked(const std::string& cell) {
    std::vector<std::string> items;
    static const std::regex quoted("`([^`]+)`");
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), quoted); it != std::sregex_iterator(); ++it) {
        items.push_back((*it)[1]);
    }
    return items;
}

std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::istringstream parts(row.substr(1));
    std::string cell;
    while (std::getline(parts, cell, '|')) {
        cells.push_back(cell);
    }
    return cells;
}

// The rows of the markdown table whose header row starts with `header`, without the header and the rule.
std::vector<std::vector<std::string>> TableRows(const std::string& markdown, const std::string& header) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(markdown);
    std::string line;
    bool inTable = false;
    while (std::getline(lines, line)) {
        if (!inTable) {
            inTable = line.starts_with(header);
            if (inTable) {
                std::getline(lines, line);  // the rule under the header
            }
            continue;
        }
        if (!line.starts_with("|")) {
            break;
        }
        rows.push_back(Cells(line));
    }
    return rows;
}

// A header or a source, as its include names it: the path under src/.
struct Source {
    std::string path;
    std::vector<std::string> includes;
};

// A name of a row or an allowance: a folder holds every file under it; a name with a file's ending or a
// wildcard is a pattern of paths.
bool Names(const std::string& name, const std::string& path) {
    if (name.find('*') != std::string::npos || name.ends_with(".h") || name.ends_with(".cpp")) {
        return fnmatch(name.c_str(), path.c_str(), 0) == 0;
    }
    return path.starts_with(name + "/");
}

// Files that may include more than their folder: the pattern of the including files ("any": every file of
// the layer), what they may include (folders or header patterns; "every" for every folder of the layer).
struct Allowance {
    std::string layer;
    std::vector<std::string> files;
    std::vector<std::string> includes;
    bool everyFolder = false;
};

class IncludeOrder {
public:
    // `cmake`: the build's layers (`ringword_game_layer(target layer below folders...)`), lowest first;
    // `markdown`: the document with the two tables.
    IncludeOrder(const std::string& cmake, const std::string& markdown) {
        static const std::regex layerCall(R"(ringword_game_layer\((\w+) (\w+) (\w+) ([\w ]+)\))");
        for (auto it = std::sregex_iterator(cmake.begin(), cmake.end(), layerCall); it != std::sregex_iterator();
             ++it) {
            std::istringstream folders((*it)[4]);
            for (std::string folder; folders >> folder;) {
                layerOf_[folder] = layers_.size();
            }
            layers_.push_back((*it)[2]);
        }
        for (const auto& row : TableRows(markdown, "| Layer | Folder | May also include")) {
            const auto folder = Backticked(row.at(1));
            if (folder.size() == 1) {
                rows_[folder[0]] = Backticked(row.at(2));
            }
        }
        for (const auto& row : TableRows(markdown, "| Layer | Files | May also include")) {
            Allowance allowance{.layer = Trim(row.at(0)),
                                .files = Backticked(row.at(1)),
                                .includes = Backticked(row.at(2)),
                                .everyFolder = row.at(2).find("every folder") != std::string::npos};
            if (allowance.files.empty() && Trim(row.at(1)) == "any") {
                allowance.files = {"*"};
            }
            allowances_.push_back(allowance);
        }
    }

    const std::vector<std::string>& Layers() const { return layers_; }
    std::size_t RowCount() const { return rows_.size(); }

    // The layer of a path under src/, when it is one of the game's layers.
    std::optional<std::size_t> LayerOf(const std::string& path) const {
        const auto found = layerOf_.find(path.substr(0, path.find('/')));
        return found == layerOf_.end() ? std::nullopt : std::optional(found->second);
    }

    // The row of a path: the longest folder of the table that holds it.
    std::optional<std::string> RowOf(const std::string& path) const {
        std::optional<std::string> best;
        for (const auto& [folder, includes] : rows_) {
            if (Names(folder, path) && (!best || folder.size() > best->size())) {
                best = folder;
            }
        }
        return best;
    }

    // What is wrong with the sources: a file of an ordered layer without a row, an include the tables do not
    // allow, and allowances that no include needs any more.
    std::vector<std::string> Refusals(const std::vector<Source>& sources) const {
        std::vector<std::string> refusals;
        std::set<std::size_t> used;
        for (const Source& source : sources) {
            const auto layer = LayerOf(source.path);
            if (!layer || !Ordered(*layer)) {
                continue;
            }
            const auto row = RowOf(source.path);
            if (!row) {
                refusals.push_back(source.path + ": its folder has no row in the table");
                continue;
            }
            for (const std::string& include : source.includes) {
                if (const auto refusal = Check(source.path, *layer, *row, include, used)) {
                    refusals.push_back(*refusal);
                }
            }
        }
        for (std::size_t i = 0; i < allowances_.size(); ++i) {
            if (!used.contains(i)) {
                refusals.push_back("the allowance for " + Join(allowances_[i].files) + " is needed by no include");
            }
        }
        return refusals;
    }

private:
    static std::string Trim(const std::string& text) {
        const auto begin = text.find_first_not_of(' ');
        const auto end = text.find_last_not_of(' ');
        return begin == std::string::npos ? "" : text.substr(begin, end - begin + 1);
    }

    static std::string Join(const std::vector<std::string>& items) {
        std::string text;
        for (const auto& item : items) {
            text += (text.empty() ? "" : ", ") + item;
        }
        return text;
    }

    // A layer the table gives an order to.
    bool Ordered(std::size_t layer) const {
        return std::any_of(rows_.begin(), rows_.end(),
                           [&](const auto& row) { return LayerOf(row.first + "/") == layer; });
    }

    // Every row a row may include: those it names, and what they may include in turn.
    std::set<std::string> Reach(const std::string& row) const {
        std::set<std::string> reached;
        std::vector<std::string> open{row};
        while (!open.empty()) {
            const std::string next = open.back();
            open.pop_back();
            const auto found = rows_.find(next);
            for (const std::string& below : found == rows_.end() ? std::vector<std::string>{} : found->second) {
                if (reached.insert(below).second) {
                    open.push_back(below);
                }
            }
        }
        return reached;
    }

    std::optional<std::string> Check(const std::string& path, std::size_t layer, const std::string& row,
                                     const std::string& include, std::set<std::size_t>& used) const {
        const auto includedLayer = LayerOf(include);
        if (!includedLayer || *includedLayer < layer) {
            return std::nullopt;
        }
        const auto includedRow = RowOf(include);
        if (*includedLayer == layer && includedRow && (*includedRow == row || Reach(row).contains(*includedRow))) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < allowances_.size(); ++i) {
            if (Allows(allowances_[i], layer, path, include, *includedLayer)) {
                used.insert(i);
                return std::nullopt;
            }
        }
        return path + " includes " + include + ", which the row " + row + " does not allow";
    }

    bool Allows(const Allowance& allowance, std::size_t layer, const std::string& path, const std::string& include,
                std::size_t includedLayer) const {
        if (allowance.layer != layers_[layer] || includedLayer != layer) {
            return false;
        }
        const auto names = [](const std::vector<std::string>& patterns, const std::string& file) {
            return std::any_of(patterns.begin(), patterns.end(),
                               [&](const std::string& pattern) { return Names(pattern, file); });
        };
        return names(allowance.files, path) && (allowance.everyFolder || names(allowance.includes, include));
    }

    std::vector<std::string> layers_;
    std::map<std::string, std::size_t> layerOf_;
    std::map<std::string, std::vector<std::string>> rows_;
    std::vector<Allowance> allowances_;
};

std::vector<std::string> IncludesOf(const std::filesystem::path& file) {
    std::vector<std::string> includes;
    std::istringstream lines(Read(file));
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, match, include)) {
            includes.push_back(match[1]);
        }
    }
    return includes;
}

std::vector<Source> SourcesUnder(const std::filesystem::path& src) {
    std::vector<Source> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
            sources.push_back({.path = entry.path().lexically_relative(src).generic_string(),
                               .includes = IncludesOf(entry.path())});
        }
    }
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
    return sources;
}

class IncludeOrderTest : public ::testing::Test {
protected:
    const IncludeOrder order_{Read(RINGWORD_SOURCE_DIR "/CMakeLists.txt"),
                              Read(RINGWORD_SOURCE_DIR "/docs/architecture.md")};
};

TEST_F(IncludeOrderTest, ReadsTheLayersAndTheTable) {
    EXPECT_THAT(order_.Layers(), ElementsAre("model", "services", "screens", "developer"));
    EXPECT_GE(order_.RowCount(), 10u);
    EXPECT_EQ(order_.RowOf("Data/Economy/Resource.cpp"), "Data/Economy");
    EXPECT_EQ(order_.RowOf("Data/ModelEvents.h"), "Data");
    EXPECT_EQ(order_.RowOf("GameSetup/HXCore/Md5.h"), "GameSetup");
}

TEST_F(IncludeOrderTest, EveryIncludeOfTheSourcesIsOneTheTableAllows) {
    EXPECT_THAT(order_.Refusals(SourcesUnder(RINGWORD_SOURCE_DIR "/src")), IsEmpty());
}

// The check itself, on includes that are not in the tree.
TEST_F(IncludeOrderTest, RefusesWhatTheTableDoesNotAllow) {
    struct Case {
        Source source;
        bool refused;
    };
    const Case cases[] = {
        {{"Data/Economy/Wallet.cpp", {"Data/Journey/PlayerTask.h"}}, true},
        {{"Data/Config/Table.h", {"Meta/EventsData.h"}}, true},
        {{"Meta/Album.cpp", {"Shop/NewShopData.h"}}, true},
        {{"PlayFab/Call.cpp", {"GameSetup/ServiceConnections.h"}}, true},
        {{"Services/Ads/Ad.cpp", {"GameSetup/ServiceConnections.h"}}, true},
        {{"Data/Journey/Task.cpp", {"Meta/EventsData.h", "Data/Economy/Resource.h", "Data/ServerClock.h"}}, false},
        {{"Data/Economy/Wallet.cpp", {"Meta/Fwd.h", "Data/Player/UserData.h", "Platform/Json/Serial.h"}}, false},
        {{"GameSetup/Start.cpp", {"Services/Ads/AdManager.h", "PlayFab/PlayFabManager.h", "Data/ModelEvents.h"}}, false},
        {{"UI/Hub.cpp", {"Gameplay/LevelManager.h"}}, false},
    };
    for (const Case& c : cases) {
        const auto refusals = order_.Refusals({c.source});
        const auto aboutTheCase = std::count_if(refusals.begin(), refusals.end(), [&](const std::string& refusal) {
            return refusal.starts_with(c.source.path);
        });
        EXPECT_EQ(aboutTheCase != 0, c.refused) << c.source.path << " includes " << c.source.includes.front();
    }
}

// A table is found wherever its header stands, after an odd or an even number of lines of prose.
TEST(IncludeOrderTableTest, FindsATableAfterAnyNumberOfLines) {
    for (const std::string prose : {"", "one line\n", "one line\ntwo lines\n", "1\n2\n3\n"}) {
        const auto rows = TableRows(prose + "| Layer | Folder |\n|---|---|\n| model | `Data` |\nafter\n", "| Layer |");
        ASSERT_EQ(rows.size(), 1u) << prose;
        EXPECT_EQ(Backticked(rows[0].at(1)), std::vector<std::string>{"Data"}) << prose;
    }
}

// A folder added to a layer that has an order must be given its row.
TEST_F(IncludeOrderTest, AFolderOfAnOrderedLayerNeedsARow) {
    const IncludeOrder order(
        "ringword_game_layer(ringword_model model ringword_utilities Data Meta Story LetterPowers Shop Almanac)\n"
        "ringword_game_layer(ringword_services services ringword_model PlayFab GameSetup Services)\n",
        Read(RINGWORD_SOURCE_DIR "/docs/architecture.md"));
    const auto refusals = order.Refusals({{"Almanac/Page.cpp", {}}, {"Shop/Vault.cpp", {}}});
    EXPECT_THAT(refusals, Contains("Almanac/Page.cpp: its folder has no row in the table"));
    EXPECT_THAT(refusals, Not(Contains(HasSubstr("Shop/Vault.cpp"))));
}

}  // namespace
