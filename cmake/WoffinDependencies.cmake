# Every library comes from Debian packages installed by scripts/setup-deps.
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

if(WOFFIN_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(WOFFIN_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
