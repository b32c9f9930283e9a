#include "host/desktop/DisplayModule.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

namespace runner {

std::vector<std::string> displayModuleCandidates(const std::string& executable, const char* override) {
    if (override && *override) return {override};
    const std::filesystem::path folder = std::filesystem::path(executable).parent_path();
    return {(folder / kDisplayModuleFile).string(),
            (folder.parent_path() / "lib" / "bubble-game" / kDisplayModuleFile).string()};
}

namespace {

std::string runnerExecutable() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

// The entry point of the first candidate that loads; null with every reason in `error`.
CreateDisplayFunction findEntryPoint(std::string& error) {
    error = "cannot load the display module, which a run that draws needs:";
    for (const std::string& file : displayModuleCandidates(runnerExecutable(), std::getenv(kDisplayModuleVariable))) {
        // The module is linked to bind its own symbols at load, so one missing a symbol fails
        // here and not halfway through a run; SDL's many libraries bind lazily, as they would
        // linked into the runner. The handle is never closed (SDL keeps threads and exit
        // handlers of its own); loading it again only finds it loaded.
        void* handle = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!handle) {
            const char* reason = dlerror();
            error += "\n  " + (reason ? std::string(reason) : file);
            continue;
        }
        if (void* entry = dlsym(handle, kDisplayEntryPoint)) return reinterpret_cast<CreateDisplayFunction>(entry);
        error += "\n  " + file + ": no " + kDisplayEntryPoint;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<Display> loadDisplayModule(std::string& error) {
    CreateDisplayFunction create = findEntryPoint(error);
    if (!create) return nullptr;
    std::unique_ptr<Display> display(create(kDisplayModuleVersion));
    if (!display) error = "the display module was built for another runner";
    return display;
}

}  // namespace runner
