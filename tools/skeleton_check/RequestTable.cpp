/*
 * Turns the text of the request table into Request records and tells whether a record names a
 * given source. The text is cut into lines, a line into tab-separated columns and a column into
 * words. A line that fails a check adds one message and is dropped, so a returned record has a
 * file, at least one animation and at least one source.
 */
#include "tools/skeleton_check/RequestTable.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace skelcheck {

namespace {

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::vector<std::string> columns(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        out.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    // The rest after the last tab is a column too, even when empty, so "a.skel\t\tx" gives three
    // columns with an empty middle one.
    out.push_back(line.substr(start));
    return out;
}

}  // namespace

std::vector<Request> parseRequests(const std::string& text, std::vector<std::string>& errors) {
    std::vector<Request> requests;
    std::set<std::string> seen;
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        // getline stops at \n, so a blank line ending in \r\n would otherwise count as text and be
        // reported as one column.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        const std::string at = std::to_string(lineNo) + ": ";
        const std::vector<std::string> cols = columns(line);
        if (cols.size() != 4) {
            errors.push_back(at + "expected 4 tab-separated columns, found " + std::to_string(cols.size()));
            continue;
        }
        Request r;
        const std::vector<std::string> file = words(cols[0]);
        r.animations = words(cols[1]);
        r.skins = words(cols[2]);
        r.where = words(cols[3]);
        r.line = lineNo;
        if (file.size() != 1 || file[0].size() <= 5 || file[0].compare(file[0].size() - 5, 5, ".skel") != 0) {
            errors.push_back(at + "the first column is one \"....skel\" file");
            continue;
        }
        r.file = file[0];
        // A lone dash becomes an empty list, meaning no skin is asked; an empty column is an
        // error, so a forgotten entry is told apart from a deliberate none.
        if (r.skins == std::vector<std::string>{"-"}) r.skins.clear();
        else if (r.skins.empty() || std::count(r.skins.begin(), r.skins.end(), "-") > 0) {
            errors.push_back(at + r.file + ": skins are names or a single -");
            continue;
        }
        if (r.animations.empty() || r.where.empty()) {
            errors.push_back(at + r.file + ": " + (r.animations.empty() ? "no animation" : "no source") + " listed");
            continue;
        }
        // The name is recorded after the other checks, so a rejected line does not block a later
        // good line for the same file.
        if (!seen.insert(r.file).second) {
            errors.push_back(at + r.file + " is listed twice");
            continue;
        }
        requests.push_back(std::move(r));
    }
    return requests;
}

std::string filePair(const std::string& path) {
    const size_t slash = path.rfind('/');
    // The search starts after the last slash, so dots in directory names do not count. It cuts at
    // the first dot of the name: "game/a.b.cpp" becomes "game/a".
    const size_t dot = path.find('.', slash == std::string::npos ? 0 : slash + 1);
    return dot == std::string::npos ? path : path.substr(0, dot);
}

bool listsSource(const Request& request, const std::string& source) {
    const std::string pair = filePair(source);
    return std::any_of(request.where.begin(), request.where.end(),
                       [&](const std::string& w) { return w == source || filePair(w) == pair; });
}

}  // namespace skelcheck
