/*
 * Formats the recorded audio requests as text in the order given, then passes it to the shared
 * output writer and returns its result; an empty list formats as an empty string.
 */
#include "host/desktop/SoundLog.h"

#include "host/desktop/OutputFile.h"

namespace runner {

std::string formatSoundLog(const std::vector<engine::AudioRequest>& requests) {
    using Kind = engine::AudioRequest::Kind;
    std::string out;
    for (const engine::AudioRequest& r : requests) {
        const std::string id = std::to_string(r.id);
        switch (r.kind) {
            // The loop flag comes last and only when set, so a plain play line has three words and
            // a looping one four.
            case Kind::Play: out += "play " + id + " " + std::string(r.file) + (r.loop ? " loop" : "") + "\n"; break;
            case Kind::Stop: out += "stop " + id + "\n"; break;
            case Kind::Pause: out += "pause " + id + "\n"; break;
            case Kind::Resume: out += "resume " + id + "\n"; break;
        }
    }
    return out;
}

bool writeSoundLog(const std::vector<engine::AudioRequest>& requests, const std::string& path) {
    return writeOutputFile(path, formatSoundLog(requests));
}

}  // namespace runner
