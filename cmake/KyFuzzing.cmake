# KY_BUILD_FUZZERS=ON: every object carries libFuzzer's coverage hooks and the
# address and undefined-behaviour sanitizers, so the fuzz executables find
# faults in the libraries, not just in their own few lines. Use a build folder
# of its own (scripts/fuzz.sh makes build-fuzz).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KY_BUILD_FUZZERS needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
endif()
# A fault must stop the run so libFuzzer saves the input that caused it.
string(APPEND CMAKE_CXX_FLAGS
    " -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -fsanitize=address,undefined")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " -fsanitize=address,undefined")
