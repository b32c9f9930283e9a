#pragma once
// The request table (assets/skeletons/requests.tsv): one line per skeleton file the game can
// create, with the animations and skins the code asks of it and the sources that do.
//   <file> TAB <animations, space separated> TAB <skins, space separated, or -> TAB <sources>
// Lines starting with '#' and blank lines are skipped.
#include <string>
#include <vector>

namespace skelcheck {

struct Request {
    std::string file;
    std::vector<std::string> animations;
    std::vector<std::string> skins;
    std::vector<std::string> where;
    int line = 0;
};

// Every line that parses; the others (and repeated files) go to `errors` as "<line>: why".
std::vector<Request> parseRequests(const std::string& text, std::vector<std::string>& errors);

// A source path without its extension: a class's header and source are one file pair.
std::string filePair(const std::string& path);
// Whether the request names `source` (or the other file of its pair) among its sources.
bool listsSource(const Request& request, const std::string& source);

}  // namespace skelcheck
