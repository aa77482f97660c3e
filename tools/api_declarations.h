// The functions a public header declares between GDISUITE_BEGIN_C and
// GDISUITE_END_C (WINAPI, not variadic, not the program's entry points), read
// by the build-time generators that need a table of the platform's API.
#pragma once

#include <regex>
#include <set>
#include <sstream>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace gdisuite::tools {

// Turns API headers into a list of function records by text matching rather than by compiling
// them. ParseFamilies takes command-line arguments and hands each header to Parse, which strips
// line comments, walks the marked blocks and cuts them at semicolons. Each statement that matches
// becomes a Function, its parameter list divided by SplitParams and read by ParseParam. Order
// follows the arguments, then the header, and duplicates are kept.
struct Param {
    std::string type;
    std::string name;
};

struct Function {
    std::string family;
    std::string result;
    std::string name;
    std::vector<Param> params;
};

inline std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// Comments must go before Parse splits on semicolons, as one inside a comment would cut a
// declaration in two. The newline is put back so that words on neighbouring lines stay apart.
inline std::string ReadWithoutComments(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::string text;
    for (std::string line; std::getline(in, line);) {
        const auto comment = line.find("//");
        text += (comment == std::string::npos ? line : line.substr(0, comment)) + '\n';
    }
    return text;
}

// Only commas outside parentheses separate parameters, so "int (*f)(int, int), int n" gives two
// parts, not three.
inline std::vector<std::string> SplitParams(const std::string& list) {
    std::vector<std::string> parts;
    std::string current;
    int depth = 0;
    for (char c : list) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth == 0) {
            parts.push_back(Trim(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!Trim(current).empty()) parts.push_back(Trim(current));
    return parts;
}

// A parameter's type and name; an unnamed one gets a name of its own.
inline Param ParseParam(const std::string& text, int index) {
    // The last word counts as the name only if a real type remains before it: "const char* s"
    // gives "const char*" and "s", while "unsigned int" and "const RECT" are unnamed and become
    // "a0" at index 0.
    static const std::regex named(R"(^(.*[\s\*&])(\w+)$)");
    static const std::set<std::string> typeWords{"const", "struct", "unsigned", "signed", "int", "char", "long"};
    std::smatch match;
    if (std::regex_match(text, match, named)) {
        const std::string type = Trim(match[1].str());
        const std::string last = match[2].str();
        if (!typeWords.contains(last) && !type.empty() && type != "const" && type != "struct") return {type, last};
    }
    return {text, "a" + std::to_string(index)};
}

inline std::vector<Function> Parse(const std::string& family, const std::string& path) {
    static const std::regex declaration(R"(^(.+?)\s+WINAPI\s+(\w+)\s*\((.*)\)$)");
    const std::string text = ReadWithoutComments(path);
    std::vector<Function> functions;
    std::size_t at = 0;
    while ((at = text.find("GDISUITE_BEGIN_C", at)) != std::string::npos) {
        const std::size_t end = text.find("GDISUITE_END_C", at);
        // 16 is the length of the opening marker. Without a closing marker the block runs to the
        // end of the text and the search stops.
        std::stringstream block(text.substr(at + 16, end - at - 16));
        at = end;
        for (std::string statement; std::getline(block, statement, ';');) {
            // A declaration may span lines, and "." in the pattern does not match a newline, so
            // whitespace is collapsed first.
            statement = std::regex_replace(Trim(statement), std::regex(R"(\s+)"), " ");
            std::smatch match;
            if (statement.starts_with("typedef") || statement.starts_with("#") ||
                !std::regex_match(statement, match, declaration)) {
                continue;
            }
            Function f{family, match[1].str(), match[2].str(), {}};
            const std::string list = Trim(match[3].str());
            if (list.find("...") != std::string::npos || f.name == "WinMain" || f.name == "wWinMain") continue;
            if (list != "void" && !list.empty()) {
                int index = 0;
                for (const std::string& part : SplitParams(list)) f.params.push_back(ParseParam(part, index++));
            }
            functions.push_back(std::move(f));
        }
    }
    return functions;
}

// FAMILY=HEADER arguments, each header's functions tagged with its family.
inline std::vector<Function> ParseFamilies(int argc, char** argv, int first) {
    std::vector<Function> functions;
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        // The first "=" splits, so a path may contain others.
        const auto split = arg.find('=');
        if (split == std::string::npos) throw std::runtime_error("not FAMILY=HEADER: " + arg);
        for (Function& f : Parse(arg.substr(0, split), arg.substr(split + 1))) functions.push_back(std::move(f));
    }
    if (functions.empty()) throw std::runtime_error("no functions found");
    return functions;
}

}  // namespace gdisuite::tools
