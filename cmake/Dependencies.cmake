# Every dependency comes from Debian's packages (scripts/install-deps.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(CJSON REQUIRED IMPORTED_TARGET libcjson)
# The readers of levels, layouts and skeleton descriptions parse with simdjson: several times
# faster than cJSON on them (bench/bench_json.cpp). Its error-code API only: nothing throws.
pkg_check_modules(SIMDJSON REQUIRED IMPORTED_TARGET simdjson)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(BOX2D REQUIRED IMPORTED_TARGET box2d)
# Text: HarfBuzz shapes lines for measuring, ICU finds grapheme clusters and line breaks.
pkg_check_modules(TEXT_LIBS REQUIRED IMPORTED_TARGET harfbuzz icu-uc)
# The art tool draws SVG with librsvg on cairo and writes JPEG through gdk-pixbuf.
pkg_check_modules(ART_LIBS REQUIRED IMPORTED_TARGET librsvg-2.0 cairo gdk-pixbuf-2.0)
# The sound tool writes Ogg Vorbis (and its tests read it back) and MP3 through LAME, which
# ships no pkg-config file.
pkg_check_modules(SOUND_LIBS REQUIRED IMPORTED_TARGET vorbisenc vorbisfile vorbis ogg)
find_library(GAME_LAME_LIBRARY mp3lame REQUIRED)
find_path(GAME_LAME_INCLUDE lame/lame.h REQUIRED)
# FindJNI does not search Debian's JDK folders (/usr/lib/jvm/java-N-openjdk-ARCH) unless
# JAVA_HOME is known: take it from the javac on the path. Only the headers are needed.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  find_program(GAME_JAVAC_PROGRAM javac)
  if(GAME_JAVAC_PROGRAM)
    file(REAL_PATH "${GAME_JAVAC_PROGRAM}" javac_path)
    cmake_path(GET javac_path PARENT_PATH java_bin)
    cmake_path(GET java_bin PARENT_PATH JAVA_HOME)
  endif()
endif()
find_package(JNI QUIET OPTIONAL_COMPONENTS JVM)
if(GAME_BUILD_RUNNER)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
endif()
if(GAME_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(GAME_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
