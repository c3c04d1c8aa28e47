set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wshadow -Werror -pthread -fPIC -fno-semantic-interposition
                    "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")

# What everything that ends up in the game shares: include roots, sanitizers and the precompiled header.
add_library(niuniu_options INTERFACE)
target_include_directories(niuniu_options INTERFACE
    "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/platform" "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(niuniu_options INTERFACE fmt::fmt PkgConfig::jsoncpp Threads::Threads)
if(NIUNIU_SANITIZE)
    target_compile_options(niuniu_options INTERFACE -fsanitize=${NIUNIU_SANITIZE} -fno-sanitize-recover=all)
    target_link_options(niuniu_options INTERFACE -fsanitize=${NIUNIU_SANITIZE})
endif()

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/pch.cpp" CONTENT "")
add_library(niuniu_pch OBJECT "${PROJECT_BINARY_DIR}/pch.cpp")
target_link_libraries(niuniu_pch PRIVATE niuniu_options)
target_precompile_headers(niuniu_pch PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch.h")

# niuniu_library(NAME [FOLDERS dir...] [EXCLUDE file...] [USES target...] [PRIVATE target...])
# A static library of the .cpp files in FOLDERS (by default, the current one).
function(niuniu_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE;USES;PRIVATE" ${ARGN})
    if(NOT ARG_FOLDERS)
        set(ARG_FOLDERS .)
    endif()
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
    file(GLOB sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${ARG_FOLDERS})
    list(REMOVE_ITEM sources ${ARG_EXCLUDE} "")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC niuniu_options ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    set_property(GLOBAL APPEND PROPERTY NIUNIU_LIBRARIES ${name})
    target_precompile_headers(${name} REUSE_FROM niuniu_pch)
endfunction()

# The programs' allocator. The sanitizers bring their own.
add_library(niuniu_allocator INTERFACE)
if(NOT NIUNIU_SANITIZE)
    target_sources(niuniu_allocator INTERFACE "${PROJECT_SOURCE_DIR}/platform/allocator/allocator.cpp")
    target_link_libraries(niuniu_allocator INTERFACE PkgConfig::jemalloc)
endif()

# niuniu_program(NAME SOURCES file... USES target...)
function(niuniu_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE niuniu_options niuniu_allocator ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM niuniu_pch)
endfunction()
