# Third-party packages and the two helpers every folder uses: velta_library and velta_tests.

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets OpenGL Xml Network Test)
find_package(OpenMP REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(POLYCLIPPING REQUIRED IMPORTED_TARGET polyclipping)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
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

set(VELTA_WARNINGS -Wall -Wextra)
if(VELTA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# velta_library(NAME SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# A static library whose headers are included by their folder: #include "model/polygon.h".
function(velta_library name)
  cmake_parse_arguments(A "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_DEPS} PRIVATE ${A_PRIVATE_DEPS})
  target_compile_options(${name} PRIVATE ${VELTA_WARNINGS})
endfunction()

# velta_tests(NAME SOURCES ... DEPS ...)
# One GoogleTest program per library, run through ctest with the shared Qt-aware main.
function(velta_tests name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE velta_testmain ${A_DEPS})
  target_compile_options(${name} PRIVATE ${VELTA_WARNINGS})
  target_compile_definitions(${name} PRIVATE
    VELTA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VELTA_MODELS_DIR="${PROJECT_SOURCE_DIR}/../shared/models")
  # One ctest entry per program: starting a Qt application per test case would cost more than
  # most tests take. The program's own output names every failing case.
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  set_tests_properties(${name} PROPERTIES TIMEOUT 1800 ENVIRONMENT "OMP_NUM_THREADS=2")
endfunction()
