# Build helpers shared by every folder. Sources and tests are picked up by folder, so adding a
# file to src/ or tests/ needs no edit here.

# The installation tree: the build's "install" folder stands for the drive root that the
# system's Windows paths start from ("C:\ZarvoWin32\Strovan\Hubrix.Dll").
set(ZARVO_INSTALL_DIR ${CMAKE_BINARY_DIR}/install)
set(ZARVO_STROVAN_DIR ${ZARVO_INSTALL_DIR}/ZarvoWin32/Strovan)
set(ZARVO_PLATFORM_LIB_DIR ${CMAKE_BINARY_DIR}/lib)
# The user settings folder (User.ini, UserList.ini, the user's copy of the project settings
# "Project.Sta" ...) is part of the installation, empty until the system writes into it.
file(MAKE_DIRECTORY ${ZARVO_STROVAN_DIR} ${ZARVO_PLATFORM_LIB_DIR} ${ZARVO_INSTALL_DIR}/ZarvoWin32/UserSettings)

# The compiler cache. ccache serves an object compiled before from the same sources, headers and
# flags, also to another clone of the tree in another folder: paths under the source root are
# hashed and passed to the compiler relative to the folder it compiles in (base_dir), and debug
# info names that folder "." instead of its absolute path, so that an object from the cache holds
# no trace of the clone that compiled it first. The cache is ccache's own, one per user
# (~/.cache/ccache, or CCACHE_DIR), shared by every clone and build folder of that user.
# -DZARVO_CCACHE=OFF (or CCACHE_DISABLE=1 for one build) compiles without it.
option(ZARVO_CCACHE "Compile through ccache when it is installed" ON)
find_program(ZARVO_CCACHE_PROGRAM ccache)
if(ZARVO_CCACHE AND ZARVO_CCACHE_PROGRAM)
  set(launcher env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} ${ZARVO_CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()
# The folder the compiler runs in: the build folder's root with Ninja, the target's own folder with
# the Makefiles. The cache hashes it as its debug prefix map names it ("."), the same in every clone.
if(CMAKE_GENERATOR MATCHES "Ninja")
  add_compile_options(-fdebug-prefix-map=${CMAKE_BINARY_DIR}=.)
else()
  add_compile_options(-fdebug-prefix-map=$<TARGET_PROPERTY:BINARY_DIR>=.)
endif()

# Test code (the test executables, the test kit, the fuzz targets' replay programs) compiles
# cheaply: unoptimised and without debug info in the optimised builds, where most of the compile
# time went into optimising and describing test bodies that run once. The code under test keeps
# the build type's flags. The sanitizer build (Debug) keeps line tables in the test code, enough
# for file and line in every frame of a report, at a fraction of the cost of full debug info; a
# plain Debug build keeps full -g for the debugger.
if(ZARVO_SANITIZE)
  set(ZARVO_TEST_COMPILE_OPTIONS -g1)
else()
  set(ZARVO_TEST_COMPILE_OPTIONS "$<$<NOT:$<CONFIG:Debug>>:-O0;-g0>")
endif()
# With GCC the test executables include the GoogleTest and GoogleMock headers through one
# precompiled header (zarvo_test_kit). The compiler cache then cannot see __DATE__ or __TIME__
# behind it, nor a #define of the source that comes before it; the test sources use neither, so
# their compiles are cached with that sloppiness (and only theirs). The precompiled header itself
# is hashed into every compile that uses it, so a change of it, of a header it holds or of a flag
# compiles afresh. The clang build (the sanitizer build) precompiles them too: clang writes the
# paths of the build folder into its precompiled header, so another clone's cache serves none of
# the compiles that use one, but a cold build, which is what the budget counts, spends a quarter
# less time. clang's precompiled header is written without its time stamp, and the cache is told
# to take the header files' times as they are, which it asks of a clang precompiled header.
set(ZARVO_TEST_PCH OFF)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(ZARVO_TEST_PCH ON)
endif()
set(ZARVO_PCH_SLOPPINESS pch_defines,time_macros)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(ZARVO_PCH_SLOPPINESS pch_defines,time_macros,include_file_mtime,include_file_ctime)
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-Xclang -fno-pch-timestamp>")
endif()
if(ZARVO_CCACHE AND ZARVO_CCACHE_PROGRAM)
  set(ZARVO_TEST_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_SLOPPINESS=${ZARVO_PCH_SLOPPINESS}
    ${ZARVO_CCACHE_PROGRAM})
else()
  set(ZARVO_TEST_LAUNCHER "")
endif()

# Gives a target of test code the cheap compile (see above).
# Its programs drop what they link but never reach (--gc-sections, as the code's libraries do: see
# zarvo_defaults): a unity file of a library holds, beside what a test needs, sources that call
# services the carrying module provides, which a test program does not have.
function(zarvo_test_code target)
  target_compile_options(${target} PRIVATE ${ZARVO_TEST_COMPILE_OPTIONS})
  target_link_options(${target} PRIVATE -Wl,--gc-sections)
endfunction()

# The test kit's shared parts, set up once by the top-level CMakeLists.txt after GoogleTest:
# zarvo_gtest_pch precompiles <gtest/gtest.h> and <gmock/gmock.h> once, with the flags every test
# executable compiles with (position-independent executable code, the test options, GoogleMock's
# definitions), and every test executable reuses it (zarvo_use_test_pch).
function(zarvo_test_kit)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zarvo_write_test_executables)
  if(NOT ZARVO_TEST_PCH)
    return()
  endif()
  add_library(zarvo_gtest_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/gtest_pch.cpp)
  set_target_properties(zarvo_gtest_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF
    CXX_COMPILER_LAUNCHER "${ZARVO_TEST_LAUNCHER}")
  target_compile_options(zarvo_gtest_pch PRIVATE -fPIE -Wall -Wextra -Wno-cast-function-type
    ${ZARVO_TEST_COMPILE_OPTIONS})
  target_link_libraries(zarvo_gtest_pch PRIVATE GTest::gmock)
  target_precompile_headers(zarvo_gtest_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
endfunction()

function(zarvo_use_test_pch target)
  if(ZARVO_TEST_PCH)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${ZARVO_TEST_LAUNCHER}")
    target_precompile_headers(${target} REUSE_FROM zarvo_gtest_pch)
  endif()
endfunction()

# The sanitizer build (-DZARVO_SANITIZE=ON, the second run of scripts/test.sh): every UBSan report
# ends its process, so that undefined behaviour fails the test that shows it instead of printing a
# line that nobody reads. ASan errors stop the process anyway; leaks fail it at its exit.
# The alignment check is left out: the shared and stored records are packed by design, this
# build is x86 only, and every reference that a test's EXPECT_EQ binds to a packed field would
# fail it. A pointer or reference to a packed field is undefined behaviour all the same: code
# that gets one copies the value in and out with memcpy.
if(ZARVO_SANITIZE)
  add_compile_options(-fno-sanitize-recover=undefined -fno-sanitize=alignment)
  add_link_options(-fno-sanitize-recover=undefined)
endif()

find_library(ZARVO_SQLITE3 sqlite3 PATHS /usr/lib/i386-linux-gnu NO_DEFAULT_PATH REQUIRED)
find_library(ZARVO_SODIUM sodium PATHS /usr/lib/i386-linux-gnu NO_DEFAULT_PATH REQUIRED)
find_library(ZARVO_BENCHMARK benchmark PATHS /usr/lib/i386-linux-gnu NO_DEFAULT_PATH)
find_library(ZARVO_BENCHMARK_MAIN benchmark_main PATHS /usr/lib/i386-linux-gnu NO_DEFAULT_PATH)

# Warnings and visibility of the project's own targets: everything hidden but what a library
# marks with ZARVO_EXPORT. -fno-gnu-unique lets dlclose really unload a library, so that a
# library loaded again comes back with fresh globals (GCC's flag: clang makes no unique symbols).
function(zarvo_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -fvisibility=hidden
    -fvisibility-inlines-hidden -Wno-cast-function-type -ffunction-sections -fdata-sections
    $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-fno-gnu-unique>)
  # Each function in a section of its own, and a library or program of the code links only what it
  # reaches from its exports and entry (see zarvo_unity_code: a unity object of a carried library
  # holds sources whose services another carrier provides).
  target_link_options(${target} PRIVATE -Wl,--gc-sections)
  zarvo_code_pch(${target})
  # Grouped into unity files once the folder's CMakeLists.txt has set its per-file properties.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL zarvo_unity_code [[${target}]])")
endfunction()

# A library of the code of eight or more C++ sources precompiles the standard library
# headers that nearly every source includes, once for the library: reading them was about a third
# of each source's compile. The compiler cache serves these compiles with the sloppiness of the
# test executables' precompiled header (the code uses neither __DATE__ nor __TIME__, and no source
# defines anything before the precompiled header, which comes first). Every source still includes
# what it uses: the precompiled header only makes it cheaper. The clang build precompiles them as
# its test executables do (see zarvo_test_kit). -DZARVO_CODE_PCH=OFF compiles without it.
option(ZARVO_CODE_PCH "Precompile the standard library headers of the code's libraries" ON)
set(ZARVO_CODE_PCH_HEADERS <algorithm> <array> <cstdint> <cstdio> <cstdlib> <cstring> <functional>
  <map> <memory> <set> <string> <unordered_map> <utility> <vector>)
function(zarvo_code_pch target)
  if(NOT ZARVO_CODE_PCH OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(count LESS 8)
    return()
  endif()
  set(headers "")
  foreach(header ${ZARVO_CODE_PCH_HEADERS})
    list(APPEND headers "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
  if(ZARVO_TEST_LAUNCHER)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${ZARVO_TEST_LAUNCHER}")
  endif()
endfunction()

function(zarvo_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A platform stand-in: one shared library per outside component, so that the process holds one
# instance of it as it would of the real thing.
function(zarvo_platform_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  zarvo_sources(srcs ${CMAKE_CURRENT_SOURCE_DIR}/src)
  add_library(${name} SHARED ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${ZARVO_PLATFORM_LIB_DIR})
  zarvo_defaults(${name})
endfunction()

# A deliverable of the system: a shared library laid out in the installation tree under the
# file name the system loads it by ("Hubrix.Dll"), with that name as its soname.
# CODE names an object library that holds the compiled src/ instead (the module kit's, which its
# test core shares).
function(zarvo_deliverable name)
  cmake_parse_arguments(ARG "" "FILE;DIR;CODE" "LIBS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${ZARVO_STROVAN_DIR})
  endif()
  if(ARG_CODE)
    set(srcs $<TARGET_OBJECTS:${ARG_CODE}>)
  else()
    zarvo_sources(srcs ${CMAKE_CURRENT_SOURCE_DIR}/src)
  endif()
  add_library(${name} SHARED ${srcs})
  get_filename_component(base ${ARG_FILE} NAME_WE)
  get_filename_component(ext ${ARG_FILE} EXT)
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${base} SUFFIX ${ext}
    LIBRARY_OUTPUT_DIRECTORY ${ARG_DIR})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  # In the fuzzing build the coverage and sanitizer hooks come from the fuzzer program's runtime,
  # so a deliverable links with them still open there.
  if(NOT ZARVO_FUZZ)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  zarvo_defaults(${name})
endfunction()

# A resource library: a resource script copied into the installation tree once per language
# under the name the system builds for it (base + language code + "Rc.dll"). A script named
# <base>.<lang>.rc beside the main one replaces it for that language. INCLUDES names scripts whose
# resources go into the library too, put in front of the library's own script; APPENDS names
# scripts put behind it (the resources of the parts the library carries); FRAMEWORK names the
# module framework's common resources, put behind all. The strings of the library's own script win
# over all others of the same id, those of INCLUDES and APPENDS over the framework's; two scripts of
# INCLUDES and APPENDS that give one id different texts fail the configure unless the own script
# gives the id (cmake/merge_resources.py). Of two dialog templates of one name the first counts.
function(zarvo_resources script)
  cmake_parse_arguments(ARG "" "BASE;DIR" "LANGS;INCLUDES;APPENDS;FRAMEWORK" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${ZARVO_STROVAN_DIR})
  endif()
  if(NOT ARG_LANGS)
    set(ARG_LANGS Hun Eng Rus)
  endif()
  get_filename_component(sdir ${script} DIRECTORY)
  foreach(inc ${ARG_INCLUDES} ${ARG_APPENDS} ${ARG_FRAMEWORK})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${inc})
  endforeach()
  foreach(lang ${ARG_LANGS})
    set(src ${script})
    if(EXISTS ${sdir}/${ARG_BASE}.${lang}.rc)
      set(src ${sdir}/${ARG_BASE}.${lang}.rc)
    endif()
    if(ARG_INCLUDES OR ARG_APPENDS OR ARG_FRAMEWORK)
      set(merged ${CMAKE_CURRENT_BINARY_DIR}/${ARG_BASE}${lang}Rc.merged.rc)
      execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/merge_resources.py --out ${merged}
          --own ${src} --front ${ARG_INCLUDES} --behind ${ARG_APPENDS} --framework ${ARG_FRAMEWORK}
        RESULT_VARIABLE failed ERROR_VARIABLE why)
      if(failed)
        message(FATAL_ERROR "The resource library ${ARG_BASE}${lang}Rc.dll cannot be laid out: ${why}")
      endif()
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
      set(src ${merged})
    endif()
    configure_file(${src} ${ARG_DIR}/${ARG_BASE}${lang}Rc.dll COPYONLY)
  endforeach()
endfunction()

# The tests of one folder: every tests/**/*_test.cpp in one executable, each test case known to CTest
# (`ctest -R <case>` runs it in a process of its own); the test command runs the cases in few
# processes (scripts/run_tests.py, docs/ARCHITECTURE.md). testsupport knows the built installation
# tree and the source tree; tests that write copy what they need into a temporary folder.
function(zarvo_tests name)
  cmake_parse_arguments(ARG "" "DIR;EXCLUDE" "LIBS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*_test.cpp)
  if(ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  # Grouped into unity files once the folder's CMakeLists.txt has set its per-file properties.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL zarvo_unity_tests [[${name}]] [[${srcs}]])")
  target_include_directories(${name} PRIVATE ${ARG_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} testsupport testsupport_fresh GTest::gmock_main)
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-cast-function-type)
  zarvo_test_code(${name})
  zarvo_use_test_pch(${name})
  # The test list is read from the executable when CTest starts; under the sanitizers, through the
  # emulator on a loaded machine, that takes longer than GoogleTest's default of 5 s, and a list not
  # read in time fails the whole CTest run before any test runs.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES LABELS gtest)
  # The test command runs the executable's cases in few processes instead (scripts/run_tests.py,
  # from the list that zarvo_write_test_executables writes); its cases carry the label "gtest" so
  # that it can leave them out of the CTest run of the other tests.
  # A case that still needs a process of its own (it depends on a library's globals as a fresh
  # process has them, and no fixture puts them back yet) is named in the target's ZARVO_TESTS_ALONE
  # property, as GoogleTest filter patterns ("ShutdownTest.*"), set beside the zarvo_tests call;
  # the test command runs each such case alone. See docs/STYLE.md, "Tests in one process".
  set_property(GLOBAL APPEND PROPERTY ZARVO_TEST_EXECUTABLES
    "${name}\t$<TARGET_FILE:${name}>\t${CMAKE_CURRENT_BINARY_DIR}\t$<JOIN:$<TARGET_PROPERTY:${name},ZARVO_TESTS_ALONE>,:>")
endfunction()

# A source with compile properties of its own (a definition of the build folder's paths) cannot
# share a unity file: it compiles alone.
function(zarvo_unity_alone src out)
  set(alone FALSE)
  foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
    get_source_file_property(value ${src} ${property})
    if(value)
      set(alone TRUE)
    endif()
  endforeach()
  set(${out} ${alone} PARENT_SCOPE)
endfunction()

# Writes one unity file of a target (<dir>/unity_<index>.cpp) that includes the given sources by
# paths relative to itself, so that a fresh clone of the tree with its build folder at the same
# place writes the same file and the compiler cache serves it; the sources then compile only
# through it.
function(zarvo_unity_file target dir index files)
  set(text "// Generated by the build (cmake/Zarvo.cmake): sources of ${target}, group ${index}.\n")
  foreach(file ${files})
    file(RELATIVE_PATH rel ${dir} ${file})
    string(APPEND text "#include \"${rel}\"\n")
  endforeach()
  set(unit ${dir}/unity_${index}.cpp)
  file(CONFIGURE OUTPUT ${unit} CONTENT "${text}" @ONLY)
  set_source_files_properties(${files} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${unit})
endfunction()

# The code's libraries compile their C++ sources in groups too (unity files of up to
# ZARVO_CODE_UNITY_BATCH sources), which cuts the cold build to a fraction: every source of a
# library reads much the same headers. Unlike test files, the sources of a library keep names of
# their own at file scope that others reuse (a helper in an anonymous namespace, a static, a
# macro), so scripts/unity_groups.py puts two sources into one group only where neither keeps a
# name to itself that the other spells; the rest compile alone. The groups are worked out when the
# tree is configured: a name added to a source later that clashes within its group shows as a
# compile error of the group (configure again, or give the name a specific spelling). Without
# universal-ctags every source compiles alone, as with -DZARVO_CODE_UNITY_BATCH=1.
set(ZARVO_CODE_UNITY_BATCH 16 CACHE STRING "Code sources compiled together in one unity file (1: each alone)")
find_package(Python3 COMPONENTS Interpreter)
function(zarvo_unity_code target)
  if(ZARVO_CODE_UNITY_BATCH LESS_EQUAL 1 OR NOT Python3_Interpreter_FOUND)
    return()
  endif()
  # A source that another target of the folder compiles too stays out: the unity file takes a
  # source out of every target of its folder.
  get_property(others DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  list(REMOVE_ITEM others ${target})
  set(shared "")
  foreach(other ${others})
    get_target_property(type ${other} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(theirs ${other} SOURCES)
      foreach(src ${theirs})
        get_filename_component(src ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        list(APPEND shared ${src})
      endforeach()
    endif()
  endforeach()
  get_target_property(sources ${target} SOURCES)
  set(candidates "")
  foreach(src ${sources})
    if(src MATCHES "^\\$<" OR NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(src ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    zarvo_unity_alone(${src} alone)
    if(NOT alone AND NOT src IN_LIST shared)
      list(APPEND candidates ${src})
    endif()
  endforeach()
  list(LENGTH candidates count)
  if(count LESS 2)
    return()
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity)
  list(JOIN candidates "\n" listing)
  file(WRITE ${dir}/sources.txt "${listing}\n")
  execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/unity_groups.py
    ${ZARVO_CODE_UNITY_BATCH} ${dir}/sources.txt ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE groups RESULT_VARIABLE failed)
  if(failed)
    message(WARNING "unity groups of ${target} not worked out: its sources compile alone")
    return()
  endif()
  string(REPLACE "\n" ";" lines "${groups}")
  set(index 0)
  foreach(line ${lines})
    string(REPLACE "|" ";" files "${line}")
    zarvo_unity_file(${target} ${dir} ${index} "${files}")
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()

# The test files of a test executable compile in groups (unity files of ZARVO_UNITY_BATCH test
# files each, in the order of their folders): most of a test file's compile time goes into the
# GoogleTest and GoogleMock templates it instantiates and the headers it reads, which a group
# instantiates and reads once. The unity files include the test files by paths relative to
# themselves, so that a fresh clone of the tree with its build folder at the same place writes the
# same unity files and the compiler cache serves them. A test file with compile properties of its
# own (a definition of the build folder's paths) compiles alone. Test files of one group share a
# translation unit: names at file scope and in anonymous namespaces must differ between the test
# files of one executable, as they would have to in one file. -DZARVO_UNITY_BATCH=1 compiles every
# test file alone (for example to see that each includes what it uses).
set(ZARVO_UNITY_BATCH 16 CACHE STRING "Test files compiled together in one unity file (1: each alone)")
function(zarvo_unity_tests target srcs)
  if(ZARVO_UNITY_BATCH LESS_EQUAL 1)
    return()
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity)
  set(batch "")
  set(index 0)
  list(LENGTH srcs count)
  set(seen 0)
  foreach(src ${srcs})
    math(EXPR seen "${seen} + 1")
    zarvo_unity_alone(${src} alone)
    if(NOT alone)
      list(APPEND batch ${src})
    endif()
    list(LENGTH batch size)
    if(batch AND (size EQUAL ZARVO_UNITY_BATCH OR seen EQUAL count))
      zarvo_unity_file(${target} ${dir} ${index} "${batch}")
      set(batch "")
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
endfunction()

# <build>/test_executables.txt: one line for every test executable of zarvo_tests (its name, its
# file, the folder its cases run in, as CTest runs them), for scripts/run_tests.py. Called once,
# deferred to the end of the top-level CMakeLists.txt by zarvo_test_kit.
function(zarvo_write_test_executables)
  get_property(lines GLOBAL PROPERTY ZARVO_TEST_EXECUTABLES)
  list(JOIN lines "\n" text)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/test_executables.txt CONTENT "${text}\n")
endfunction()

# Google Benchmark targets (tests/*_bench.cpp): built always, run by CTest as a smoke run
# (ZARVO_BENCHMARK_SMOKE=1: one iteration on small sizes, see testsupport/benchmark.h) so that they
# keep working; real measurements are run by hand (the executable without that variable).
function(zarvo_benchmarks name)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*_bench.cpp)
  if(NOT srcs OR NOT ZARVO_BENCHMARK)
    return()
  endif()
  add_executable(${name} ${srcs})
  # The benchmark files compile in groups as the test files do (their names at file scope and in
  # anonymous namespaces differ between the files of one executable).
  zarvo_unity_tests(${name} "${srcs}")
  target_include_directories(${name} PRIVATE ${ARG_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} testsupport ${ZARVO_BENCHMARK_MAIN} ${ZARVO_BENCHMARK} pthread)
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-cast-function-type)
  target_link_options(${name} PRIVATE -Wl,--gc-sections)
  add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.001)
  set_tests_properties(${name} PROPERTIES LABELS benchmark ENVIRONMENT ZARVO_BENCHMARK_SMOKE=1)
endfunction()

# A part of the system that several deliverables carry (libs/<area>/, called from its folder):
# built like common, as a static library with position-independent code and hidden visibility,
# and linked into every deliverable that names it under CARRIES, so that each carries its own copy
# with its own globals. Its tests (tests/**/*_test.cpp, tests/**/*_bench.cpp) run against the
# central library's recording double.
function(zarvo_carried_library area)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  add_library(${area} STATIC ${srcs})
  target_link_libraries(${area} PUBLIC common ${ARG_LIBS})
  zarvo_defaults(${area})
  zarvo_tests(${area}_tests LIBS ${area} common hubrix_double)
  zarvo_benchmarks(${area}_bench LIBS ${area} common hubrix_double)
endfunction()

# The module kit: a module library from its folder (modules/<name>/, called from there):
#   src/**            the module's code, compiled into this module alone
#   include/          its public header (the control calls for the tests and the stand-in host)
#   res/<base>.rc     its resource script, laid out per language with the module framework's
#                     common resources behind it, whose strings give way to the module's
#                     (<base>.<lang>.rc beside it replaces it)
#   tests/**/*_test.cpp, *_bench.cpp
#                     unit tests and benchmarks: the module's code as a static library too (the
#                     test core, the same compiled objects as the module's), run in the test's
#                     own process against the central library's recording double
#   tests/e2e/        end-to-end tests: the module in the stand-in host with the real central
#                     library, on a facility of the facility builder (they skip themselves while
#                     a library is missing)
# The module carries the module framework with its entry (common, common_entry) and the parts
# named under CARRIES (libs/<area>), and links the central library. A SERVICE library (loaded by
# the modules for one call, never entered as a module) carries the framework without the module
# entry and has a process entry of its own. RESOURCES names further scripts put behind the
# library's own (the dialog templates of a carried part). FRONT_RESOURCES names scripts put in front of all
# of them, the common resources too: the dialogs of a module that replace common ones of the same
# name (of two templates of one name the first counts). RESOURCE_BASE names the resource library where the
# module loads it under another base than its file's ("Dokumental" for "Docuvane.Dll":
# "DokumentalHunRc.dll" from res/Docuvane.rc).
#   zarvo_module(schemora FILE Schemora.Dll CARRIES sheet)
function(zarvo_module name)
  cmake_parse_arguments(ARG "SERVICE" "FILE;RESOURCE_BASE" "CARRIES;LIBS;RESOURCES;FRONT_RESOURCES"
    ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(carried common_entry ${ARG_CARRIES} common ${ARG_LIBS} records zwin32 drawcore tabulon)
  if(ARG_SERVICE)
    list(REMOVE_ITEM carried common_entry)
  endif()
  # The module's src/ is compiled once, into an object library that the module library and the
  # test core are both made of.
  zarvo_sources(srcs ${dir}/src)
  add_library(${name}_code OBJECT ${srcs})
  target_include_directories(${name}_code PUBLIC ${dir}/src ${dir}/include)
  target_link_libraries(${name}_code PUBLIC ${carried} hubrix)
  zarvo_defaults(${name}_code)
  zarvo_deliverable(${name} FILE ${ARG_FILE} CODE ${name}_code LIBS ${carried} hubrix)

  # The script is named after the library's file; the laid-out resource library after its resource
  # base, which is the file's name unless the module loads another (RESOURCE_BASE).
  get_filename_component(base ${ARG_FILE} NAME_WE)
  set(rcbase ${base})
  if(ARG_RESOURCE_BASE)
    set(rcbase ${ARG_RESOURCE_BASE})
  endif()
  if(EXISTS ${dir}/res/${base}.rc)
    # The module's strings first: its own script's, then its parts', win over the framework's of
    # the same id, whose numbers the system fixed apart from the module's.
    zarvo_resources(${dir}/res/${base}.rc BASE ${rcbase} INCLUDES ${ARG_FRONT_RESOURCES}
      APPENDS ${ARG_RESOURCES} FRAMEWORK ${CMAKE_SOURCE_DIR}/common/res/Common.rc)
  endif()

  add_library(${name}_testcore STATIC EXCLUDE_FROM_ALL $<TARGET_OBJECTS:${name}_code>)
  target_include_directories(${name}_testcore PUBLIC ${dir}/src ${dir}/include)
  target_link_libraries(${name}_testcore PUBLIC ${carried})
  zarvo_defaults(${name}_testcore)
  zarvo_tests(${name}_tests EXCLUDE "/e2e/" LIBS ${name}_testcore ${carried} hubrix_double)
  if(TARGET ${name}_tests)
    add_dependencies(${name}_tests ${name})
  endif()
  zarvo_benchmarks(${name}_bench LIBS ${name}_testcore ${carried} hubrix_double)

  zarvo_tests(${name}_host_tests DIR ${dir}/tests/e2e LIBS zarvohost_core)
  if(TARGET ${name}_host_tests)
    add_dependencies(${name}_host_tests ${name} hubrix SchemoraFacility)
  endif()
endfunction()
