# KY_SANITIZE=address builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# KY_SANITIZE=thread with ThreadSanitizer. scripts/build.sh --sanitize KIND sets
# it in a build folder of its own, since instrumented objects and the plain ones
# must never be linked together.
set(KY_SANITIZE "" CACHE STRING "Sanitizer build: empty, address or thread")
set_property(CACHE KY_SANITIZE PROPERTY STRINGS "" address thread)

if(KY_SANITIZE STREQUAL "address")
    # Undefined behaviour aborts instead of printing and going on, so that a
    # finding fails the test that reached it. Float-to-integer overflow is not
    # part of "undefined" for GCC, yet it is undefined in C++ and product files
    # can carry NaN or huge numbers into such conversions.
    set(KY_SANITIZE_FLAGS
        -fsanitize=address,undefined,float-cast-overflow
        -fno-sanitize-recover=undefined,float-cast-overflow
        -fno-omit-frame-pointer)
elseif(KY_SANITIZE STREQUAL "thread")
    set(KY_SANITIZE_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
elseif(NOT KY_SANITIZE STREQUAL "")
    message(FATAL_ERROR "KY_SANITIZE must be empty, address or thread, not '${KY_SANITIZE}'")
endif()

if(KY_SANITIZE_FLAGS)
    # -O1 keeps stacks readable and line tables (-g1) are all the reports
    # need; both compile much faster than the -O2 -g of the plain build and
    # come after the build type's flags, so they win.
    add_compile_options(${KY_SANITIZE_FLAGS} -O1 -g1)
    add_link_options(${KY_SANITIZE_FLAGS})
    # Instrumented code runs several times slower; the tests keep their
    # timeouts relative to that.
    set(KY_TEST_TIMEOUT 3000)
else()
    set(KY_TEST_TIMEOUT 600)
endif()
