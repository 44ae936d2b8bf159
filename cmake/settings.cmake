# Language level, warnings and output folders shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Recorded games replay only if every machine rounds alike, so no fused multiply-adds.
add_compile_options(-Wall -Wextra -Wshadow -Wno-missing-field-initializers -ffp-contract=off)
include_directories(${PROJECT_SOURCE_DIR})

option(CORVANTH_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(CORVANTH_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
    # With the sanitizers on, GCC raises this one falsely inside its own <regex>.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endif()

option(CORVANTH_FUZZ "Build the fuzzers too; needs clang" OFF)
if(CORVANTH_FUZZ)
    # Tracing every comparison would slow the pixel loops to a crawl.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp)
endif()

set(GAME_DIR ${PROJECT_BINARY_DIR}/game)    # the whole product
set(TOOLS_DIR ${PROJECT_BINARY_DIR}/tools)  # for developers only

find_package(PkgConfig REQUIRED)
