# Build helpers shared by every folder. Sources and tests are picked up by folder, so adding a
# file to src/ or tests/ needs no edit here.

# The installation tree: the build's "install" folder stands for the drive root that the
# system's Windows paths start from ("C:\ZarvoWin32\Strovan\Hubrix.Dll").
set(ZARVO_INSTALL_DIR ${CMAKE_BINARY_DIR}/install)
set(ZARVO_STROVAN_DIR ${ZARVO_INSTALL_DIR}/ZarvoWin32/Strovan)
set(ZARVO_PLATFORM_LIB_DIR ${CMAKE_BINARY_DIR}/lib)
file(MAKE_DIRECTORY ${ZARVO_STROVAN_DIR} ${ZARVO_PLATFORM_LIB_DIR})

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
    -fvisibility-inlines-hidden -Wno-cast-function-type
    $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-fno-gnu-unique>)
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
function(zarvo_deliverable name)
  cmake_parse_arguments(ARG "" "FILE;DIR" "LIBS;SOURCES" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${ZARVO_STROVAN_DIR})
  endif()
  zarvo_sources(srcs ${CMAKE_CURRENT_SOURCE_DIR}/src)
  add_library(${name} SHARED ${srcs} ${ARG_SOURCES})
  get_filename_component(base ${ARG_FILE} NAME_WE)
  get_filename_component(ext ${ARG_FILE} EXT)
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${base} SUFFIX ${ext}
    LIBRARY_OUTPUT_DIRECTORY ${ARG_DIR})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
  zarvo_defaults(${name})
endfunction()

# A resource library: a resource script copied into the installation tree once per language
# under the name the system builds for it (base + language code + "Rc.dll"). A script named
# <base>.<lang>.rc beside the main one replaces it for that language. INCLUDES names scripts whose
# resources go into the library too (the module framework's common dialogs and strings), put in
# front of the library's own script when the tree is configured.
function(zarvo_resources script)
  cmake_parse_arguments(ARG "" "BASE;DIR" "LANGS;INCLUDES" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${ZARVO_STROVAN_DIR})
  endif()
  if(NOT ARG_LANGS)
    set(ARG_LANGS Hun Eng Rus)
  endif()
  get_filename_component(sdir ${script} DIRECTORY)
  set(included "")
  foreach(inc ${ARG_INCLUDES})
    file(READ ${inc} text)
    string(APPEND included "${text}\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${inc})
  endforeach()
  foreach(lang ${ARG_LANGS})
    set(src ${script})
    if(EXISTS ${sdir}/${ARG_BASE}.${lang}.rc)
      set(src ${sdir}/${ARG_BASE}.${lang}.rc)
    endif()
    if(ARG_INCLUDES)
      file(READ ${src} own)
      set(merged ${CMAKE_CURRENT_BINARY_DIR}/${ARG_BASE}${lang}Rc.merged.rc)
      file(WRITE ${merged}.tmp "${included}${own}")
      configure_file(${merged}.tmp ${merged} COPYONLY)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
      set(src ${merged})
    endif()
    configure_file(${src} ${ARG_DIR}/${ARG_BASE}${lang}Rc.dll COPYONLY)
  endforeach()
endfunction()

# The tests of one folder: every tests/*.cpp in one executable, each test case run by CTest
# in its own process (fresh globals for every case). testsupport knows the built installation
# tree and the source tree; tests that write copy what they need into a temporary folder.
function(zarvo_tests name)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "_bench\\.cpp$")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} testsupport GTest::gmock_main)
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-cast-function-type)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TIMEOUT 120)
endfunction()

# Google Benchmark targets (tests/*_bench.cpp): built always, run by CTest once with a tiny
# measuring time so that they keep working; real measurements are run by hand.
function(zarvo_benchmarks name)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/*_bench.cpp)
  if(NOT srcs OR NOT ZARVO_BENCHMARK)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} testsupport ${ZARVO_BENCHMARK_MAIN} ${ZARVO_BENCHMARK} pthread)
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-cast-function-type)
  add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.001)
  set_tests_properties(${name} PROPERTIES LABELS benchmark)
endfunction()
