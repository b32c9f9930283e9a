# Warnings for our own targets only; system headers stay quiet.
# GCC 12's -Wrestrict reports an overlap inside libstdc++ for `"x" + std::to_string(n)` once
# the optimiser inlines it (a compiler fault fixed in GCC 13), so it is off for GCC below 13.
set(GAME_GCC_FALSE_RESTRICT
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
function(game_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-unused-parameter -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>
    ${GAME_GCC_FALSE_RESTRICT})
endfunction()
