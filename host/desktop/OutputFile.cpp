/*
 * Replaces a file's content with the given text and reports whether that worked.
 */
#include "host/desktop/OutputFile.h"

#include <cstdio>

namespace runner {

bool writeOutputFile(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose comes first so that the file is closed even after a short write; it also flushes, so
    // a full disk may show only here.
    return std::fclose(f) == 0 && ok;
}

}  // namespace runner
