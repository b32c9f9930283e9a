// A display module built against a runner that lacks one of its symbols: loading it must fail
// with the loader's reason, never start a run that stops halfway.
namespace runner {
class Display;
}

extern "C" int game_runner_symbol_nobody_defines(int);

extern "C" runner::Display* game_runner_create_display(int version) {
    return game_runner_symbol_nobody_defines(version) != 0 ? nullptr : nullptr;
}
