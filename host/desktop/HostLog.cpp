/*
 * Turns the calls recorded by the host into text, one line per recognised call, and hands that
 * text to writeOutputFile in one piece. A void call that fits none of the three shapes leaves no
 * line, so the log can be shorter than the call list.
 */
#include "host/desktop/HostLog.h"

#include <variant>

#include "engine/services/InProcessHost.h"
#include "host/desktop/OutputFile.h"

namespace runner {

namespace {

// The backslash is doubled too, so a real line break (written \n) stays distinct from a backslash
// followed by the letter n (written \\n).
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

std::string argText(const std::variant<int, std::string>& arg) {
    if (const int* i = std::get_if<int>(&arg)) return std::to_string(*i);
    return escaped(std::get<std::string>(arg));
}

}  // namespace

std::string formatHostLog(const engine::InProcessHost& host) {
    std::string out;
    for (const auto& call : host.calls()) {
        // Told apart as the host tells them: void calls by their arguments; value requests skipped.
        if (call.signature.empty() || call.signature.back() != 'V') continue;
        const auto& args = call.args;
        const auto isInt = [](const auto& arg) { return std::holds_alternative<int>(arg); };
        // Count and type decide the shape: the int 42 alone gives "message 42", the string "42"
        // alone gives "log 42".
        if (args.size() == 1 && isInt(args[0])) {
            out += "message " + argText(args[0]) + "\n";
        } else if (args.size() == 1) {
            out += "log " + argText(args[0]) + "\n";
        } else if (args.size() == 2 && !isInt(args[0]) && !isInt(args[1])) {
            out += "event " + argText(args[0]) + " " + argText(args[1]) + "\n";
        }
    }
    return out;
}

bool writeHostLog(const engine::InProcessHost& host, const std::string& path) {
    return writeOutputFile(path, formatHostLog(host));
}

}  // namespace runner
