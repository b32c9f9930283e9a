#pragma once
// The skeleton files, animations and skins a source names, read from its text: quoted
// "....skel" files, file stems under the skeleton folder ("<stem>.skel" is built from them),
// and the literal names passed to the calls that play animations or set skins. Names built at
// run time ("end" + size) are not literals; the request table spells them out.
#include <set>
#include <string>
#include <vector>

namespace skelcheck {

struct NamedInSource {
    std::set<std::string> skeletons;   // full files: "a/b.skel", and stems "a/b" as "a/b.skel"
    std::set<std::string> tails;       // "b.skel" without a folder: joined to one at run time
    std::set<std::string> animations;
    std::set<std::string> skins;
};

// C++ text with its comments blanked out (line breaks kept); literals stay as they are.
std::string withoutComments(const std::string& code);
// The contents of every string literal of comment-free C++ text, in order.
std::vector<std::string> stringLiterals(const std::string& code);
// Splits the text between a call's parentheses at its top-level commas, each argument trimmed;
// `open` is the index of the '('. False when the call is not closed.
bool callArguments(const std::string& text, size_t open, std::vector<std::string>& args);
// The literal values an argument expression can take: one literal, or both branches of a
// conditional whose branches are literals; empty for anything built.
std::vector<std::string> literalValues(const std::string& argument);

void gatherFromCode(const std::string& code, NamedInSource& out);
// The skeleton nodes of a layout (JSON): file, animation and skin keys. False when it does
// not parse.
bool gatherFromLayout(const std::string& json, NamedInSource& out);

}  // namespace skelcheck
