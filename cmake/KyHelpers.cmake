# Helpers that keep each library's CMakeLists.txt down to its sources and
# the deliverables it links against.

# What the sources of the libraries above the base-library stand-in include
# most, directly or through KyCore's and KyXML's headers. One precompiled
# header holds it for all of them (see ky_add_library): building it costs as
# much as compiling several unity batches, so it is built once, not per
# library.
set(KY_LIBRARY_PCH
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
    <QtCore/QSharedDataPointer>
    <QtCore/QVariant>
    <QtCore/QMetaType>
    <QtCore/QCoreApplication>
    <QtCore/QDateTime>
    <QtCore/QDir>
    <QtCore/QFile>
    <QtCore/QFileInfo>
    <QtCore/QMutex>
    <QtCore/QReadWriteLock>
    <QtCore/QRegularExpression>
    <QtGui/QColor>
    <QtGui/QFont>
    <QtGui/QImage>
    <QtGui/QPainter>
    <QtXml/QDomDocument>
    <QtXml/QDomElement>
    <QtXml/QDomNamedNodeMap>
    <algorithm>
    <functional>
    <memory>
    <vector>
)

# Unity batches (KY_UNITY_BUILD) of KY_UNITY_BATCH_SIZE files for a target.
# GCC's -Wsubobject-linkage flags a class whose members use an anonymous
# namespace when the class is defined in an included file, as a header's class
# seen by several translation units would be. In a batch every source is an
# included file, so a source's own Private record draws it although only that
# batch sees it: the warning is off for batched targets.
function(ky_unity_batches name)
    set_target_properties(${name} PROPERTIES
        UNITY_BUILD ${KY_UNITY_BUILD}
        UNITY_BUILD_BATCH_SIZE ${KY_UNITY_BATCH_SIZE})
    if(KY_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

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
    # Libraries on KyCore have its Qt modules (Gui, Widgets, Xml) and reuse
    # the shared header; the few below it are too small for a header of their
    # own to pay off in unity batches.
    if(name STREQUAL "KyCore" OR "KyCore" IN_LIST ARG_PUBLIC OR "KyCore" IN_LIST ARG_PRIVATE)
        target_precompile_headers(${name} REUSE_FROM KyLibraryPch)
        target_compile_options(${name} PRIVATE -Winvalid-pch)
    endif()
    set_target_properties(${name} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR})
    ky_unity_batches(${name})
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
    ky_unity_batches(${name})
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
