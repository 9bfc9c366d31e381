# Third-party packages and the two helpers every folder uses: velta_library and velta_tests.

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets OpenGL Xml Network Test PrintSupport)
# Debian's QCustomPlot 2.1, built without its OpenGL option: the optimiser's bar charts.
find_package(QCustomPlot REQUIRED)
find_package(OpenMP REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(POLYCLIPPING REQUIRED IMPORTED_TARGET polyclipping)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)

set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)

# libQGLViewer ships neither a CMake config nor a .pc file.
find_path(QGLVIEWER_INCLUDE_DIR NAMES QGLViewer/qglviewer.h REQUIRED)
find_library(QGLVIEWER_LIBRARY NAMES QGLViewer-qt5 REQUIRED)
if(NOT TARGET QGLViewer::QGLViewer)
  add_library(QGLViewer::QGLViewer UNKNOWN IMPORTED)
  set_target_properties(QGLViewer::QGLViewer PROPERTIES
    IMPORTED_LOCATION "${QGLVIEWER_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${QGLVIEWER_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "Qt5::Widgets;Qt5::OpenGL;Qt5::Xml;OpenGL::GL")
endif()

set(CMAKE_AUTOMOC ON)

# The sample models (real meshes) that tests and benchmarks read. A test that reads one skips,
# naming this folder, where it is absent. A relative path is taken from the checkout.
set(VELTA_MODELS_DIR "${PROJECT_SOURCE_DIR}/../shared/models" CACHE PATH
  "Folder of the sample models that tests and benchmarks read")
get_filename_component(VELTA_MODELS_FOLDER "${VELTA_MODELS_DIR}" ABSOLUTE
  BASE_DIR "${PROJECT_SOURCE_DIR}")

# Every test program runs on a virtual X display of its own (scripts/with-xvfb.sh), so GUI tests
# running side by side never share pointer grabs or focus. Sanitizer runs test headless.
find_program(VELTA_XVFB Xvfb)
if(VELTA_XVFB AND NOT VELTA_SANITIZE)
  set(VELTA_TEST_WRAPPER ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh)
else()
  set(VELTA_TEST_WRAPPER "")
endif()

set(VELTA_WARNINGS -Wall -Wextra)
if(VELTA_SANITIZE)
  # GCC 12 reports libstdc++'s std::regex as maybe-uninitialized under the sanitizers only.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()

# velta_library(NAME [SOURCES ...] [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# The static library of one folder, built from every source in that folder and no other, whose
# headers are included by their folder: #include "base/polygon.h". A library links only
# libraries of the folders below its own (scripts/check-layering.py checks it).
function(velta_library name)
  cmake_parse_arguments(A "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB folder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${folder_sources} ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_DEPS} PRIVATE ${A_PRIVATE_DEPS})
  target_compile_options(${name} PRIVATE ${VELTA_WARNINGS})
endfunction()

# velta_tests(NAME SOURCES ... DEPS ... [EVERY_FONT_SET suite ...])
# One GoogleTest program per library, run through ctest with the shared Qt-aware main. The
# suites named after EVERY_FONT_SET run once more for each font set of VELTA_FONT_SETS (the
# fontconfig files scripts/fonts/<set>.conf), as "NAME.suite.<set>"; their plain entry runs with
# the README's set, as every test does.
set(VELTA_FONT_SETS noto-sans dejavu-sans)
function(velta_tests name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;EVERY_FONT_SET" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE velta_testmain ${A_DEPS})
  target_compile_options(${name} PRIVATE ${VELTA_WARNINGS})
  target_compile_definitions(${name} PRIVATE VELTA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # One ctest entry per test suite, found when ctest starts: a crash ends only its own suite's
  # process and names it, while a process per test case would cost more than most tests take.
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(VELTA_TEST_PROGRAM \"$<TARGET_FILE:${name}>\")
set(VELTA_TEST_WRAPPER \"${VELTA_TEST_WRAPPER}\")
set(VELTA_TEST_NAME \"${name}\")
set(VELTA_EVERY_FONT_SET_SUITES \"${A_EVERY_FONT_SET}\")
set(VELTA_FONT_SETS \"${VELTA_FONT_SETS}\")
set(VELTA_FONT_SET_FOLDER \"${PROJECT_SOURCE_DIR}/scripts/fonts\")
include(\"${PROJECT_SOURCE_DIR}/cmake/DiscoverSuites.cmake\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
