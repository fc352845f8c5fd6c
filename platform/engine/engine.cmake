# The download engine: plain C++17 over libcurl (and libcrypto for HLS
# keys), no Qt. Only the C interface of zarovudoridera.h is exported.
file(GLOB ZV_SOURCES CONFIGURE_DEPENDS
  "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
add_library(zarovudoridera SHARED ${ZV_SOURCES})
target_link_libraries(zarovudoridera PRIVATE velkora_options CURL::libcurl PkgConfig::IDN2 OpenSSL::Crypto Threads::Threads ${CMAKE_DL_LIBS})
target_compile_definitions(zarovudoridera PRIVATE ZAROVUDORIDERA_BUILD)
set_target_properties(zarovudoridera PROPERTIES
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON
  LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
