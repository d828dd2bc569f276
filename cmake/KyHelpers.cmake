# Helpers that keep each library's CMakeLists.txt down to its sources and
# the deliverables it links against.

# Qt and standard headers every library compiles many times over.
set(KY_COMMON_PCH
    <QtCore/QString>
    <QtCore/QStringList>
    <QtCore/QList>
    <QtCore/QVector>
    <QtCore/QHash>
    <QtCore/QMap>
    <QtCore/QSet>
    <QtCore/QObject>
    <QtCore/QDebug>
    <QtCore/QSharedData>
    <QtCore/QVariant>
    <memory>
    <functional>
    <vector>
)

# ky_add_library(NAME
#     SOURCES  file...            # .cpp and .h of the library
#     PUBLIC   target...          # what its headers expose (Qt, other deliverables)
#     PRIVATE  target...          # what only its sources use
#     SUBDIRS  dir...             # sub-folders whose headers are part of the API
#     [PLUGIN])                   # a loadable module rather than a linked library
function(ky_add_library name)
    cmake_parse_arguments(ARG "PLUGIN" "" "SOURCES;PUBLIC;PRIVATE;SUBDIRS" ${ARGN})
    if(ARG_PLUGIN)
        add_library(${name} MODULE)
    else()
        add_library(${name} SHARED)
    endif()
    target_sources(${name} PRIVATE ${ARG_SOURCES})
    string(TOLOWER ${name} lower)
    generate_export_header(${name} EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/${lower}_export.h)
    target_include_directories(${name} PUBLIC
        $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
        $<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}>)
    foreach(sub IN LISTS ARG_SUBDIRS)
        target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/${sub}>)
    endforeach()
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${KY_COMMON_PCH})
    # KY_UNITY_BUILD=ON compiles each library in batches of eight files,
    # for when the clean build on two cores grows too slow.
    set_target_properties(${name} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        UNITY_BUILD ${KY_UNITY_BUILD}
        UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# ky_add_test(NAME SOURCES file... LINKS target... [GUI])
# One GoogleTest executable, registered as a single CTest test: starting a
# process that loads the Qt stack costs more than most test cases.
# Test data is found through KY_TEST_DATA_DIR in the environment, never through
# a compiled-in path, so the compiler cache stays valid across clones.
function(ky_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE KyTestMainGui)
    else()
        target_link_libraries(${name} PRIVATE KyTestMainCore)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${name} REUSE_FROM KyTestPch)
    target_compile_options(${name} PRIVATE -Winvalid-pch)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KY_TEST_DATA_DIR=${PROJECT_SOURCE_DIR}/tests/data"
        TIMEOUT ${KY_TEST_TIMEOUT})
endfunction()

# ky_add_benchmark(NAME SOURCES file... LINKS target...)
function(ky_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LINKS})
endfunction()
