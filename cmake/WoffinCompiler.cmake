# Compiler settings shared by every target of the project.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

# LLVM's linker where it is installed (scripts/setup-deps installs it): it links the large test
# programs of the sanitizer build in well under half the time GNU ld takes.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld WOFFIN_HAVE_LLD)
if(WOFFIN_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Warnings apply to our own code only; third-party headers come in as system includes.
add_library(woffin_warnings INTERFACE)
target_compile_options(woffin_warnings INTERFACE -Wall -Wextra -Wpedantic)

if(WOFFIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(WOFFIN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "WOFFIN_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage for the fuzzer in every library; the fuzz targets add libFuzzer's main when linking.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Unity builds: each target compiles as a few large translation units, so the heavy headers
# (the standard library, JSON, GoogleTest) are parsed once per batch instead of once per file.
# The files of one target must then not define one name twice, not even in their anonymous
# namespaces, and must not lean on another file's `using`: a clash shows as a redefinition. With
# -DWOFFIN_UNITY_BUILD=OFF every file compiles alone again (a change then rebuilds one file).
option(WOFFIN_UNITY_BUILD "Compile each target as a few large translation units" ON)
# GCC takes the sources that a unity file includes for headers and warns of every class there
# that holds a type of the file's own anonymous namespace; in a source file that is no fault.
if(WOFFIN_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(woffin_warnings INTERFACE -Wno-subobject-linkage)
endif()
function(woffin_unity target batch)
  if(WOFFIN_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  endif()
endfunction()

# The precompiled header of the libraries' sources (the engine's, reused by the game's, and the
# fuzz build's library of the loaders).
set(woffin_library_pch <nlohmann/json.hpp> <functional> <memory> <string> <vector>)

# Lists every source file in the given folders.
function(woffin_glob_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
