# One interface target carries the language standard, warnings and common
# defines; every target of the project links it.
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_library(velkora_options INTERFACE)
target_compile_features(velkora_options INTERFACE cxx_std_17)
target_compile_options(velkora_options INTERFACE
  $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wno-unused-parameter>)
target_compile_definitions(velkora_options INTERFACE
  QT_DEPRECATED_WARNINGS
  QT_NO_FOREACH)

# AddressSanitizer and UndefinedBehaviorSanitizer over every target of the
# project (scripts/build and scripts/test turn it on with VELKORA_SANITIZE=1,
# in a build folder of its own). Frame pointers keep the reports' stacks
# whole. UB reports stay recoverable in the code so that the suppression
# file can name Qt's own; the test environment halts on the first one.
option(VELKORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VELKORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
