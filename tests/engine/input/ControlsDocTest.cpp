// docs/controls.md is checked against the shipped bindings (assets/InputBindings.json, the one source):
// its table names every virtual input once, and each row lists exactly the keys and buttons bound to
// its names.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/InputBindings.h"

using namespace engine;

namespace {

// The two columns keep their raw text; KeyboardKeys and ControllerButtons turn it into keys only
// when the row is compared.
struct Row {
    std::string line;
    std::vector<std::string> names;  ///< the virtual names in ("...")
    std::string keyboard, controller;
};

// Splits "| a | b | c |" into " a ", " b " and " c ", with their spaces kept.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string cell;
    std::getline(in, cell, '|');  // before the first bar
    while (std::getline(in, cell, '|')) out.push_back(cell);
    // Blanks after the closing bar would otherwise count as a fourth cell, and the row would be
    // passed over.
    if (!out.empty() && out.back().find_first_not_of(" \t") == std::string::npos) out.pop_back();
    return out;
}

// A file that cannot be opened gives no lines and so an empty list, which the test reports as a
// missing table.
std::vector<Row> TableRows(const std::string& path) {
    std::ifstream in(path);
    std::vector<Row> rows;
    std::string line;
    const std::regex quoted("\"([^\"]+)\"");
    while (std::getline(in, line)) {
        // Keeps lines that open with a bar and a space, which leaves out prose and a separator
        // such as "|---|"; the heading row is known by its "(virtual name)".
        if (line.rfind("| ", 0) != 0 || line.find("(virtual name)") != std::string::npos) continue;
        std::vector<std::string> cells = Cells(line);
        // Tables with another number of columns may stand in the same document and are not read as
        // controls.
        if (cells.size() != 3) continue;
        Row r{line, {}, cells[1], cells[2]};
        for (auto it = std::sregex_iterator(cells[0].begin(), cells[0].end(), quoted);
             it != std::sregex_iterator(); ++it)
            r.names.push_back((*it)[1]);
        rows.push_back(r);
    }
    return rows;
}

/// The keys a keyboard-and-mouse cell names: phrases for mouse buttons, modifiers and the arrows, then the
/// words that are key names as the bindings spell them ("J", "Space").
std::set<KeyCode> KeyboardKeys(std::string cell) {
    std::set<KeyCode> keys;
    const std::vector<std::pair<std::string, std::vector<KeyCode>>> phrases = {
        {"left mouse button", {KeyCode::Mouse0}},
        {"right mouse button", {KeyCode::Mouse1}},
        {"middle mouse button", {KeyCode::Mouse2}},
        {"Left Shift", {KeyCode::LeftShift}},
        {"Left Ctrl", {KeyCode::LeftControl}},
        {"arrows", {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow}},
    };
    // Phrases are taken out before single words are tried, so no part of one is read as a key of
    // its own. Each pass erases the match it found, which is what ends the inner loop.
    for (const auto& [phrase, codes] : phrases)
        for (size_t at; (at = cell.find(phrase)) != std::string::npos;) {
            keys.insert(codes.begin(), codes.end());
            cell.erase(at, phrase.size());
        }
    const std::regex word("[A-Za-z0-9]+");
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), word); it != std::sregex_iterator(); ++it) {
        KeyCode k;
        // `k` has a value only when the parse succeeds. Words that are no key name are passed over
        // silently, so a misspelt key shows up later as one missing from the row's set.
        if (ParseKeyCode(it->str(), k)) keys.insert(k);
    }
    return keys;
}

/// The controller buttons a cell names ("left shoulder", "d-pad up / down", "A").
std::set<KeyCode> ControllerButtons(std::string cell) {
    std::set<KeyCode> keys;
    const std::vector<std::pair<std::string, KeyCode>> phrases = {
        {"left shoulder", KeyCode::GamepadLeftShoulder},
        {"right shoulder", KeyCode::GamepadRightShoulder},
        {"left stick press", KeyCode::GamepadLeftStick},
        {"right stick press", KeyCode::GamepadRightStick},
    };
    // These go before the d-pad, whose search covers the rest of the cell: in "d-pad up / left
    // shoulder" the word "left" would otherwise count as d-pad left as well.
    for (const auto& [phrase, code] : phrases)
        for (size_t at; (at = cell.find(phrase)) != std::string::npos;) {
            keys.insert(code);
            cell.erase(at, phrase.size());
        }
    if (size_t at = cell.find("d-pad"); at != std::string::npos) {
        const std::string rest = cell.substr(at);
        const std::vector<std::pair<std::string, KeyCode>> ways = {{"up", KeyCode::GamepadDpadUp},
                                                                   {"down", KeyCode::GamepadDpadDown},
                                                                   {"left", KeyCode::GamepadDpadLeft},
                                                                   {"right", KeyCode::GamepadDpadRight}};
        // Matches whole words only, so "up" is not found inside a longer word.
        for (const auto& [way, code] : ways)
            if (std::regex_search(rest, std::regex("\\b" + way + "\\b"))) keys.insert(code);
        // Everything from "d-pad" to the end of the cell is dropped, so a button such as "A" has
        // to stand before it to be seen.
        cell.erase(at);
    }
    // Button names start with a capital, which skips joining words in lower case; "A" is then
    // looked up as "GamepadA".
    const std::regex word("[A-Z][A-Za-z]*");
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), word); it != std::sregex_iterator(); ++it) {
        KeyCode k;
        if (ParseKeyCode("Gamepad" + it->str(), k)) keys.insert(k);
    }
    return keys;
}

// rfind from position 0 can match only at the start, which makes this a test for the prefix.
bool IsControllerButton(KeyCode k) { return KeyCodeName(k).rfind("Gamepad", 0) == 0; }

/// As the bindings file spells them, so a failure reads plainly.
std::set<std::string> Names(const std::set<KeyCode>& keys) {
    std::set<std::string> out;
    for (KeyCode k : keys) out.emplace(KeyCodeName(k));
    return out;
}

// Checks in both directions: every documented name must be bound with just the keys of its row,
// and every shipped input must then turn up in the table.
TEST(ControlsDoc, TheTableListsExactlyTheShippedBindings) {
    InputBindings shipped;
    std::vector<std::string> errors;
    ASSERT_TRUE(InputBindings::LoadFile(std::string(OPENCITY_SOURCE_DIR) + "/assets/InputBindings.json",
                                        shipped, errors))
        << errors[0];
    const std::vector<Row> rows = TableRows(std::string(OPENCITY_SOURCE_DIR) + "/docs/controls.md");
    ASSERT_FALSE(rows.empty()) << "docs/controls.md has no controls table";

    // A multiset, because a name written in two rows has to count as 2; a plain set would hide the
    // repeat.
    std::multiset<std::string> documented;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        ASSERT_FALSE(row.names.empty()) << "a row names no virtual input";
        std::set<KeyCode> bound;
        // A row may name several inputs, so its cells are compared with the keys of all of them
        // together, in both the positive and the negative direction.
        for (const std::string& name : row.names) {
            documented.insert(name);
            const InputBinding* b = shipped.Find(name);
            ASSERT_NE(b, nullptr) << "\"" << name << "\" is not in assets/InputBindings.json";
            bound.insert(b->positive.begin(), b->positive.end());
            bound.insert(b->negative.begin(), b->negative.end());
        }
        std::set<KeyCode> keyboard, controller;
        // The conditional picks the set to insert into. Whatever is no gamepad button goes to the
        // keyboard side, mouse buttons included.
        for (KeyCode k : bound) (IsControllerButton(k) ? controller : keyboard).insert(k);
        // Whole sets are compared, so a key missing from the row fails just as one too many does.
        EXPECT_EQ(Names(KeyboardKeys(row.keyboard)), Names(keyboard)) << "keyboard and mouse column";
        EXPECT_EQ(Names(ControllerButtons(row.controller)), Names(controller)) << "controller column";
    }
    // A count of 0 is an input the document forgot, and 2 or more is one it lists repeatedly.
    for (const InputBinding& b : shipped.inputs)
        EXPECT_EQ(documented.count(b.name), 1u)
            << "\"" << b.name << "\" should be in one row of docs/controls.md";
}

}  // namespace
